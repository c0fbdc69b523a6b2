/*
 * Gives the sprite frame cache a sheet's frames even when the built sheet cannot be loaded. It
 * looks the sheet up in the source manifest, builds a property list in memory with one entry per
 * frame, and hands it to the cache along with a one-pixel texture in a temporary folder.
 */
#include "support/ManifestSheet.h"

#include "support/SourceManifest.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

namespace {

std::string frameEntry(const std::string& name, int w, int h) {
    std::string size = "{" + std::to_string(w) + "," + std::to_string(h) + "}";
    return "<key>" + name + "</key><dict><key>frame</key><string>{{0,0}," + size +
           "}</string><key>offset</key><string>{0,0}</string><key>sourceSize</key><string>" + size +
           "</string></dict>";
}

// One transparent pixel stands for every frame's pixels; only the sizes matter here.
bool writeBlankTexture(const std::filesystem::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (s == nullptr) return false;
    bool ok = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

} // namespace

bool ManifestSheet::ensure(const std::string& sheet) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    if (cache->addSpriteFramesWithFile(sheet + ".plist")) return true;

    const std::vector<SheetEntry>& sheets = sourceManifest().sheets;
    auto entry = std::find_if(sheets.begin(), sheets.end(),
                              [&](const SheetEntry& s) { return s.name == sheet; });
    if (entry == sheets.end()) return false;
    // Frames are numbered from 1, so a base name with count 3 gives entries ending in 1, 2 and 3,
    // all of the same size.
    std::string frames;
    for (const FrameEntry& frame : entry->frames)
        for (int n = 1; n <= frame.count; ++n)
            frames += frameEntry(frame.baseName + std::to_string(n), frame.width, frame.height);

    // The process id keeps test processes that run at the same time out of each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("purrzap-standin-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string texture = sheet + "_standin.png";
    // A texture written by an earlier call is used again.
    if (!std::filesystem::exists(dir / texture) && !writeBlankTexture(dir / texture)) return false;
    // The property list names the texture by file name alone, so its folder must be on the search
    // path before the cache reads the list.
    engine::FileUtils::getInstance()->addSearchPath(dir.string(), true);
    return cache->addSpriteFramesWithData(
        "<plist><dict><key>frames</key><dict>" + frames +
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>" +
            texture + "</string></dict></dict></plist>",
        sheet);
}
