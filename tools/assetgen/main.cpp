// Builds the placeholder asset pack from the manifest: sheets, sounds, music, fonts, videos.
//
//   assetgen --manifest FILE --out DIR --font-dir DIR [--jobs N] [--preview] [--stamp FILE]
//   (DIR of --font-dir: the folder the manifest's font sources are named from)
//   assetgen --manifest FILE --icons DIR --icon-name NAME   only the desktop icons, as
//   DIR/hicolor/<N>x<N>/apps/NAME.png

#include "CutsceneComposer.h"
#include "IconBuilder.h"
#include "Manifest.h"
#include "MediaEncoder.h"
#include "Painter.h"
#include "SheetBuilder.h"
#include "SoundPack.h"
#include "SoundSynth.h"
#include "TextRenderer.h"
#include "WidgetPainter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Turns the command line into a run of the other builders, stopping at the first failed check with
// one line on stderr and exit code 1. Icon mode ends right after the manifest is loaded; a full
// run checks the tools, copies the fonts, opens the lettering font, queues sounds, music and title
// cards, and then encodes on a second thread while sheets are painted on the main one. The
// lettering font has to be open before titleCard runs, since its frames are drawn through the
// shared TextRenderer. Both halves must succeed before the stamp is written.
int fail(const std::string& line) {
    std::fprintf(stderr, "assetgen: %s\n", line.c_str());
    return 1;
}

// Accepts the two TrueType signatures, bytes 00 01 00 00 or the word "true", so OpenType fonts
// starting with "OTTO" are refused. A missing file or one shorter than four bytes fails the read
// and also gives false.
bool isTrueType(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char magic[4] = {};
    in.read(reinterpret_cast<char*>(magic), 4);
    return in && ((magic[0] == 0 && magic[1] == 1 && magic[2] == 0 && magic[3] == 0) ||
                  std::string(reinterpret_cast<char*>(magic), 4) == "true");
}

} // namespace

int main(int argc, char** argv) {
    std::string manifestPath, outDir, fontDir, stamp, iconDir, iconName;
    int jobs = int(std::max(2u, std::thread::hardware_concurrency()));
    bool preview = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--manifest")
            manifestPath = value();
        else if (a == "--out")
            outDir = value();
        else if (a == "--font-dir")
            fontDir = value();
        else if (a == "--icons")
            iconDir = value();
        else if (a == "--icon-name")
            iconName = value();
        else if (a == "--stamp")
            stamp = value();
        else if (a == "--preview")
            preview = true;
        else if (a == "--jobs") {
            try {
                jobs = std::stoi(value());
            } catch (...) {
                return fail("--jobs needs a number");
            }
        } else
            return fail("unknown option '" + a + "'");
    }
    if (manifestPath.empty() || (iconDir.empty() && (outDir.empty() || fontDir.empty())) ||
        iconDir.empty() != iconName.empty())
        return fail("usage: assetgen --manifest FILE --out DIR --font-dir DIR [--jobs N] "
                    "[--preview] [--stamp FILE] | --manifest FILE --icons DIR --icon-name NAME");

    Manifest manifest;
    std::string error;
    if (!manifest.load(manifestPath, error)) return fail(error);
    if (!iconDir.empty())
        return IconBuilder::build(manifest, iconDir, iconName, error) ? 0 : fail(error);
    if (!MediaEncoder::checkTools(error)) return fail(error);
    std::error_code ec;
    fs::create_directories(outDir + (preview ? "/preview" : ""), ec);
    if (ec) return fail(outDir + ": cannot be created");

    // A font's licence is named after the Debian package the font comes from.
    std::string assetsDir = fs::path(manifestPath).parent_path().string();
    for (const FontEntry& f : manifest.fonts) {
        std::string source = fontDir + "/" + f.source;
        std::string package = f.licence.substr(0, f.licence.rfind(".LICENSE"));
        if (!isTrueType(source))
            return fail(source + ": missing or not TrueType (install " + package + ")");
        for (const auto& [from, to] :
             {std::pair(source, f.file), std::pair(assetsDir + "/" + f.licence, f.licence)}) {
            fs::copy_file(from, outDir + "/" + to, fs::copy_options::overwrite_existing, ec);
            if (ec) return fail(from + ": cannot be copied into " + outDir);
        }
    }
    if (manifest.lettering.empty()) return fail(manifestPath + ": no lettering font named");
    if (!TextRenderer::getInstance().open(fontDir + "/" + manifest.lettering, error))
        return fail(error);

    // Encoding runs in the background while the sheets are painted.
    MediaEncoder encoder(outDir, jobs);
    std::string version = "v" + std::to_string(SoundSynth::recipeVersion);
    if (!SoundPack::queue(manifest, encoder, error)) return fail(error);
    for (const VideoEntry& v : manifest.videos) {
        std::string name = v.file.substr(0, v.file.rfind('.'));
        const Cutscene::Scene* scene = Cutscene::find(name);
        if (scene == nullptr) return fail(v.file + ": no scene is written for this video");
        // The pictures come from the sheets' painters: a few frames of the scene stand for
        // them in the recipe, so that a change of the art makes the video again.
        auto composer = std::make_shared<Cutscene::Composer>(manifest, *scene);
        std::string key = "scene v" + std::to_string(Cutscene::Composer::recipeVersion) + " " +
                          name + " " + composer->fingerprint() + " " + MediaEncoder::videoSettings;
        if (encoder.upToDate(v.file, key)) continue;
        encoder.addVideo(
            v.file, key, composer->frameCount(), [composer](int i) { return composer->frame(i); },
            Cutscene::Composer::fps, Cutscene::Composer::scale);
    }
    std::string encodeError;
    bool encoded = true;
    std::thread encoding([&]() { encoded = encoder.run(encodeError); });

    bool sheetsOk = true;
    for (const SheetEntry& sheet : manifest.sheets)
        if (!SheetBuilder::build(sheet, outDir, preview, error)) {
            sheetsOk = false;
            break;
        }
    encoding.join();
    if (!sheetsOk) return fail(error);
    if (!encoded) return fail(encodeError);
    if (!stamp.empty()) std::ofstream(stamp) << "built from " << manifestPath << "\n";
    return 0;
}
