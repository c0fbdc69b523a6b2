// The built pack holds every manifest entry, in the right format, loadable by the engine.

#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"
#include "engine/backend/sdl/VideoPlayer.h"
#include "support/GameProcess.h"
#include "support/SourceManifest.h"
#include "tools/assetgen/Manifest.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string assetDir = PURRZAP_ASSET_DIR;

const Manifest& manifest() {
    return sourceManifest();
}

// An ISO media file starts with its "ftyp" box; the codec shows as its sample entry box.
bool isMp4With(const std::string& bytes, const std::string& sampleEntry,
               const std::string& config) {
    // The first four bytes are the box's size, so its name starts at offset 4. The length test
    // comes first to keep that comparison in range. The other two names are looked for anywhere in
    // the file, without walking through the boxes.
    return bytes.size() > 12 && bytes.compare(4, 4, "ftyp") == 0 &&
           bytes.find(sampleEntry) != std::string::npos && bytes.find(config) != std::string::npos;
}

// What ffprobe says the first stream's codec is, or "" when ffprobe is not installed.
std::string probeCodec(const std::string& path) {
    // The quotes keep a path with spaces in one piece. With error output dropped, a missing
    // ffprobe leaves nothing to read, which is the empty answer callers test for.
    std::string cmd =
        "ffprobe -v error -show_entries stream=codec_name -of csv=p=0 '" + path + "' 2>/dev/null";
    std::string out = GameProcess::shell(cmd).out;
    // The line ending has to go, or the answer would not equal a bare codec name.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r'))
        out.pop_back();
    return out;
}

// Points the engine's file search at the built pack alone and puts the old search paths back
// afterwards, since the file and frame singletons outlive each test.
class AssetPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here skips the test body, so an unbuilt pack gives this one hint instead
        // of a run of loading errors.
        ASSERT_TRUE(fs::exists(assetDir + "/.stamp"))
            << "the asset pack is not built: build the 'assets' target";
        saved = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({assetDir});
    }
    void TearDown() override {
        // Otherwise the next test would find this one's frames by name in the shared cache.
        engine::SpriteFrameCache::destroyInstance();
        engine::AutoreleasePool::getInstance().drain();
        engine::FileUtils::getInstance()->setSearchPaths(saved);
        engine::FileUtils::getInstance()->clearMissing();
    }
    std::vector<std::string> saved;
};

} // namespace

TEST_F(AssetPackTest, EverySheetLoadsThroughTheEngineWithEveryFrameAtItsSize) {
    auto* cache = engine::SpriteFrameCache::getInstance();
    for (const SheetEntry& sheet : manifest().sheets) {
        // One sheet at a time: several sheets carry frames of the same name.
        cache->removeSpriteFrames();
        engine::AutoreleasePool::getInstance().drain();
        ASSERT_TRUE(cache->addSpriteFramesWithFile(sheet.name + ".plist")) << sheet.name;
        size_t expected = 0;
        for (const FrameEntry& f : sheet.frames) {
            // The manifest lists a base name and a count, and the pack numbers frames from 1: a
            // base name with a count of 3 stands for three frames ending in 1, 2 and 3.
            expected += size_t(f.count);
            for (int n = 1; n <= f.count; ++n) {
                std::string name = f.baseName + std::to_string(n);
                engine::SpriteFrame* frame = cache->getSpriteFrameByName(name);
                ASSERT_NE(frame, nullptr) << sheet.name << ": " << name;
                EXPECT_EQ(frame->getOriginalSize().width, f.width) << name;
                EXPECT_EQ(frame->getOriginalSize().height, f.height) << name;
                // The tests below cut frames out of the PNG by their upright rectangle, which
                // works only if no frame is packed turned.
                EXPECT_FALSE(frame->isRotated()) << name;
            }
        }
        // The loop finds frames that are missing; this finds extra ones. It also fails if a sheet
        // lists a name twice, because the cache keeps one frame per name.
        EXPECT_EQ(cache->frameCount(), expected) << sheet.name << " has frames the manifest lacks";
    }
}

// The frame cache is shared by name, so a frame that two sheets carry must look the same size in
// both, or a screen would get the other sheet's picture in the wrong size.
TEST_F(AssetPackTest, AFrameNameSharedBySheetsHasOneSize) {
    // Maps each base name to the first sheet that carries it and to its size there, which later
    // sheets are held to.
    std::map<std::string, std::pair<std::string, std::string>> seen;
    for (const SheetEntry& sheet : manifest().sheets)
        for (const FrameEntry& f : sheet.frames) {
            // The frame count is part of the text, as in "3 16x24", so sheets sharing a name must
            // agree on the length of the animation as well.
            std::string size = std::to_string(f.count) + " " + std::to_string(f.width) + "x" +
                               std::to_string(f.height);
            // emplace leaves an existing entry alone, so when fresh is false the iterator points
            // at the earlier sheet's entry.
            auto [it, fresh] = seen.emplace(f.baseName, std::make_pair(sheet.name, size));
            if (!fresh) {
                EXPECT_EQ(it->second.second, size)
                    << f.baseName << " in " << it->second.first << " and " << sheet.name;
            }
        }
}

TEST_F(AssetPackTest, FramesAreDrawnAndAnimationFramesDiffer) {
    for (const SheetEntry& sheet : manifest().sheets) {
        SDL_Surface* loaded = IMG_Load((assetDir + "/" + sheet.name + ".png").c_str());
        ASSERT_NE(loaded, nullptr) << sheet.name << ": " << IMG_GetError();
        // Gives four bytes a pixel with alpha last, which the offsets below rely on.
        SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(png, nullptr);
        ASSERT_LE(png->w, 2048);
        ASSERT_LE(png->h, 2048);
        // Without this, a frame of the same name from an earlier sheet could supply a rectangle
        // that is then cut out of the wrong PNG.
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::AutoreleasePool::getInstance().drain();
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithData(
            fileBytes(assetDir + "/" + sheet.name + ".plist"), sheet.name));
        // Joins the frame's rows, top to bottom, into one string, so two frames can be compared
        // directly. An unknown frame gives an empty string, and rows below the sheet's edge are
        // left out; either way the size check in the loop fails.
        auto pixels = [&](const std::string& name) {
            engine::SpriteFrame* f =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
            std::string out;
            if (!f) return out;
            engine::Rect r = f->getRect();
            for (int y = int(r.origin.y); y < int(r.origin.y + r.size.height) && y < png->h; ++y)
                out.append(static_cast<const char*>(png->pixels) + y * png->pitch +
                               int(r.origin.x) * 4,
                           size_t(r.size.width) * 4);
            return out;
        };
        for (const FrameEntry& f : sheet.frames) {
            std::string previous;
            for (int n = 1; n <= f.count; ++n) {
                std::string current = pixels(f.baseName + std::to_string(n));
                // A 16 by 24 frame, for example, must give 16 x 24 x 4 = 1536 bytes.
                ASSERT_EQ(current.size(), size_t(f.width) * f.height * 4) << f.baseName << n;
                bool drawn = false;
                // Looks at every fourth byte, the alpha, starting at offset 3. One pixel that is
                // not fully transparent is enough.
                for (size_t i = 3; i < current.size() && !drawn; i += 4)
                    drawn = current[i] != 0;
                EXPECT_TRUE(drawn) << sheet.name << ": " << f.baseName << n << " is empty";
                // Only neighbours are compared, so an animation may come back to an earlier
                // picture, as long as no frame equals the one just before it.
                if (n > 1) {
                    EXPECT_TRUE(current != previous)
                        << sheet.name << ": " << f.baseName << n << " repeats frame " << n - 1;
                }
                previous = current;
            }
        }
        SDL_FreeSurface(png);
    }
}

TEST_F(AssetPackTest, SoundsAndMusicAreAacInMp4Containers) {
    std::vector<std::string> files = manifest().sounds;
    files.insert(files.end(), manifest().music.begin(), manifest().music.end());
    for (const std::string& f : files)
        EXPECT_TRUE(isMp4With(fileBytes(assetDir + "/" + f), "mp4a", "esds")) << f;
    // Every file gets the check of its box names; ffprobe is asked about the first music file
    // only. An empty answer skips the comparison, so the test also runs where ffprobe is not
    // installed.
    std::string codec = probeCodec(assetDir + "/" + manifest().music.front());
    if (!codec.empty()) {
        EXPECT_EQ(codec, "aac");
    }
}

TEST_F(AssetPackTest, VideosAreH264Mp4) {
    // avc1 is the sample entry for H.264 in an MP4 file, and avcC is the box with the decoder's
    // settings.
    for (const VideoEntry& v : manifest().videos)
        EXPECT_TRUE(isMp4With(fileBytes(assetDir + "/" + v.file), "avc1", "avcC")) << v.file;
    std::string codec = probeCodec(assetDir + "/" + manifest().videos.front().file);
    if (!codec.empty()) {
        EXPECT_EQ(codec, "h264");
    }
}

// The videos are scenes, not still cards: 6 to 15 seconds whose pictures change, sent at twice
// the design size with every point a 2 by 2 block, and all together within what the browser
// build streams for them (2 MB, the splash 200 KB).
TEST_F(AssetPackTest, VideosMoveAreBlocksOfPixelsAndFitTheBrowsersBudget) {
    // Sums all the videos for the shared limit checked after the loop; the splash has a limit of
    // its own as well.
    std::uintmax_t total = 0;
    for (const VideoEntry& v : manifest().videos) {
        SCOPED_TRACE(v.file);
        std::string path = assetDir + "/" + v.file;
        std::uintmax_t bytes = fs::file_size(path);
        total += bytes;
        if (v.file == "splash.mp4") {
            EXPECT_LE(bytes, 200u * 1024);
        }
        std::string error;
        std::unique_ptr<engine::VideoPlayer> video = engine::VideoPlayer::open(path, error);
        ASSERT_NE(video, nullptr) << error;
        EXPECT_EQ(video->width(), 640);
        EXPECT_EQ(video->height(), 360);
        ASSERT_TRUE(video->advanceTo(1.0));
        // A copy, because moving on changes the picture that pixels() gives.
        std::vector<uint8_t> early = video->pixels();
        // advanceTo takes seconds and is expected to fail past the end. Success at 5.9 and failure
        // at 15.1 bracket the length, with a tenth of a second of slack at either end.
        ASSERT_TRUE(video->advanceTo(5.9)) << "shorter than 6 seconds";
        EXPECT_NE(video->pixels(), early) << "a still picture";
        // Nearly every 2 by 2 block is one colour (the encoder may shade a few at edges).
        const std::vector<uint8_t>& p = video->pixels();
        // A 640 by 360 picture has 320 x 180 = 57600 blocks, so at least 54720 of them must be
        // even.
        int blocks = 0, even = 0;
        for (int y = 0; y + 1 < 360; y += 2)
            for (int x = 0; x + 1 < 640; x += 2, ++blocks) {
                // Gives the address of a point's red byte, at four bytes a pixel and 640 pixels a
                // row, counted from the block's top left corner.
                auto at = [&](int dx, int dy) { return &p[((y + dy) * 640 + x + dx) * 4]; };
                // The largest difference in red, green or blue between the top left point and the
                // other three. With 100 at the corner, a neighbour of 112 still passes and one of
                // 113 does not. Alpha is left out.
                int spread = 0;
                for (int c = 0; c < 3; ++c)
                    for (auto [dx, dy] : {std::pair(1, 0), std::pair(0, 1), std::pair(1, 1)})
                        spread = std::max(spread, std::abs(at(dx, dy)[c] - at(0, 0)[c]));
                even += spread <= 12;
            }
        // Multiplying both sides keeps the percentage in whole numbers, with no rounding.
        EXPECT_GE(even * 100, blocks * 95);
        EXPECT_FALSE(video->advanceTo(15.1)) << "longer than 15 seconds";
    }
    EXPECT_LE(total, 2u * 1024 * 1024);
}

TEST_F(AssetPackTest, FontsAreTrueTypeAndTheirLicencesAreShipped) {
    for (const FontEntry& f : manifest().fonts) {
        std::string bytes = fileBytes(assetDir + "/" + f.file);
        ASSERT_GT(bytes.size(), 12u) << f.file;
        // sfnt version 1.0 with glyph outlines in a 'glyf' table: TrueType, not CFF.
        EXPECT_EQ(bytes.substr(0, 4), std::string("\0\1\0\0", 4)) << f.file;
        // Looks for the table's name anywhere in the bytes rather than reading the table
        // directory.
        EXPECT_NE(bytes.find("glyf"), std::string::npos) << f.file;
        // The licence must be in two places: among the sources, and in the built pack next to the
        // font.
        EXPECT_TRUE(fs::exists(std::string(PURRZAP_SOURCE_DIR) + "/assets/" + f.licence))
            << f.licence;
        EXPECT_TRUE(fs::exists(assetDir + "/" + f.licence)) << f.licence << " beside " << f.file;
    }
    // The art's words are lettered in a font of its own, whose terms the package states too.
    EXPECT_TRUE(
        fs::exists(std::string(PURRZAP_SOURCE_DIR) + "/assets/" + manifest().letteringLicence))
        << manifest().letteringLicence;
}

TEST_F(AssetPackTest, AMissingFontIsOneLineNamingItAndItsPackage) {
    // Works in a folder of its own with a two-line manifest whose font file does not exist, so the
    // real pack is not touched.
    std::string work = testing::TempDir() + "/assetgen-missing-font";
    fs::create_directories(work);
    std::ofstream(work + "/manifest") << "font font_taile.ttf nowhere/Gone.ttf fonts-gone.LICENSE\n"
                                         "lettering nowhere/Gone.ttf fonts-gone.LICENSE\n";
    // Error output goes to a file, so the message can be compared whole.
    std::string command = std::string(PURRZAP_ASSETGEN) + " --manifest " + work +
                          "/manifest --out " + work + "/pack --font-dir " + work + "/fonts 2>" +
                          work + "/err";
    EXPECT_NE(std::system(command.c_str()), 0);
    // The same missing file is named twice in the manifest, as a font and as the lettering, yet
    // exactly one line may come out. The package to install is the licence's name without its
    // ending.
    EXPECT_EQ(fileBytes(work + "/err"), "assetgen: " + work +
                                            "/fonts/nowhere/Gone.ttf: missing or not TrueType "
                                            "(install fonts-gone)\n");
}

namespace {

// Every opaque colour of a sheet's PNG, or of one frame of it, as 0xRRGGBB.
std::map<uint32_t, int> coloursOf(const std::string& sheet, const engine::Rect* only = nullptr) {
    // Stays empty if the sheet cannot be loaded or has no opaque pixel in the area, so callers
    // must allow for an empty result.
    std::map<uint32_t, int> counts;
    SDL_Surface* loaded = IMG_Load((assetDir + "/" + sheet + ".png").c_str());
    if (loaded == nullptr) return counts;
    SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    // Without a rectangle the whole sheet is counted. With one, the loops below also stop at the
    // sheet's edges.
    int x0 = only ? int(only->origin.x) : 0, y0 = only ? int(only->origin.y) : 0;
    int x1 = only ? x0 + int(only->size.width) : png->w,
        y1 = only ? y0 + int(only->size.height) : png->h;
    for (int y = y0; y < y1 && y < png->h; ++y)
        for (int x = x0; x < x1 && x < png->w; ++x) {
            const auto* p = static_cast<const uint8_t*>(png->pixels) + y * png->pitch + x * 4;
            // Only fully opaque pixels count, so soft edges add no colours. Red 246, green 244 and
            // blue 236 become 0xF6F4EC.
            if (p[3] == 255) ++counts[uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]];
        }
    SDL_FreeSurface(png);
    return counts;
}

} // namespace

// A cat must stand out from the street: the colour most of each cat is painted in (its fur or
// hull) appears nowhere in the scenery of any wave.
TEST_F(AssetPackTest, NoCatSharesItsColourWithTheScenery) {
    // Keeps the first sheet found for each colour, which is used only to name the culprit in the
    // message.
    std::map<uint32_t, std::string> sceneryColours;
    for (const SheetEntry& sheet : manifest().sheets)
        if (sheet.name.rfind("level_", 0) == 0)
            for (const auto& [colour, count] : coloursOf(sheet.name))
                sceneryColours.emplace(colour, sheet.name);
    // With no scenery colours every cat would pass, so an empty map has to end the test.
    ASSERT_FALSE(sceneryColours.empty());

    // The cache supplies only the frames' rectangles here; the pixels are read from the PNG by
    // coloursOf.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithData(
        fileBytes(assetDir + "/sprite_enemies.plist"), "sprite_enemies"));
    int cats = 0;
    for (const SheetEntry& sheet : manifest().sheets) {
        if (sheet.name != "sprite_enemies") continue;
        for (const FrameEntry& f : sheet.frames) {
            if (f.art != "cat" && f.art != "hovercat") continue;
            // The first frame stands for the whole animation.
            engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(f.baseName + "1");
            ASSERT_NE(frame, nullptr) << f.baseName;
            engine::Rect r = frame->getRect();
            std::map<uint32_t, int> counts = coloursOf("sprite_enemies", &r);
            // Compares by count, not by colour. On a tie the lowest colour value wins, because the
            // map is ordered by colour and max_element keeps the first.
            auto most = std::max_element(counts.begin(), counts.end(),
                                         [](auto& a, auto& b) { return a.second < b.second; });
            // A frame without opaque pixels gives the end iterator, which must not be dereferenced
            // below.
            ASSERT_NE(most, counts.end()) << f.baseName;
            ++cats;
            auto clash = sceneryColours.find(most->first);
            // Only an exactly equal colour is a clash; a neighbouring shade passes.
            EXPECT_EQ(clash, sceneryColours.end())
                << f.baseName << " is mostly #" << std::hex << most->first << ", as is some of "
                << (clash != sceneryColours.end() ? clash->second : "");
        }
    }
    // Fails if no entry was recognised as a cat, in which case nothing would have been compared.
    EXPECT_GT(cats, 0);
}

// The tally's title must read as a title, not as part of the border: a clear band of at least
// three quarters of the letters' height lies between the panel's top rim and the first row of
// letters.
TEST_F(AssetPackTest, TheWaveClearTitleKeepsClearOfThePanelsTopEdge) {
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithData(
        fileBytes(assetDir + "/sprite_ingame.plist"), "sprite_ingame"));
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("waveClearBackground1");
    ASSERT_NE(frame, nullptr);
    engine::Rect panel = frame->getRect();
    const uint32_t letters = 0xF6F4EC; // the title's white
    // Counts the title's colour in a strip one pixel high, with rows numbered from the panel's
    // top. A colour that is absent from the strip reads as 0.
    auto lettersInRow = [&](int row) {
        engine::Rect line{{panel.origin.x, panel.origin.y + row}, {panel.size.width, 1}};
        return coloursOf("sprite_ingame", &line)[letters];
    };
    int first = 0;
    // The bound ends the search on a panel without letters, and the assertion below then reports
    // it.
    while (first < int(panel.size.height) && lettersInRow(first) == 0)
        ++first;
    ASSERT_LT(first, int(panel.size.height)) << "the panel has no title";
    int last = first;
    // Stops at the first row without the letters' colour, so the height is that of the first
    // unbroken band of letters.
    while (lettersInRow(last + 1) > 0)
        ++last;
    // With letters in rows 10 to 17 the height is 8 and rows 1 to 9 are clear. The need is (8 x 3
    // + 3) / 4 = 6 rows, so 9 is enough. The added 3 rounds up: a height of 9 needs 7 rows, not 6.
    int letterHeight = last - first + 1;
    // Row 0 is the rim itself.
    EXPECT_GE(first - 1, (letterHeight * 3 + 3) / 4) << "letters " << letterHeight << " rows high";
}
