/*
 * Loads a sheet from the asset pack or, failing that, builds a substitute from the text manifest.
 * The manifest is scanned line by line for the sheet's frame sizes, which become a property list
 * held in memory. Only the one-pixel texture it names is written to disk, in a folder that must be
 * on the search path before the list is handed to the cache.
 */
#include "support/ManifestSheet.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>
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

    std::ifstream manifest(std::string(PURRZAP_SOURCE_DIR) + "/assets/manifest");
    std::string line, frames;
    bool inSheet = false, found = false;
    while (std::getline(manifest, line)) {
        std::istringstream words(line);
        std::string kind, name;
        words >> kind >> name;
        if (kind == "sheet") {
            // Frame lines belong to the sheet line above them, so the next sheet line with another
            // name ends the collection.
            inSheet = name == sheet;
            found = found || inSheet;
        } else if (kind == "frame" && inSheet) {
            // After the name, "4 16x24" reads as count 4, width 16, the separator and height 24,
            // and yields frames name1 to name4.
            int count = 0, w = 0, h = 0;
            char x = 0;
            words >> count >> w >> x >> h;
            for (int n = 1; n <= count; ++n)
                frames += frameEntry(name + std::to_string(n), w, h);
        }
    }
    if (!found) return false;

    // The process id keeps test programs that run at the same time out of each other's folders.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("purrzap-standin-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    std::string texture = sheet + "_standin.png";
    if (!std::filesystem::exists(dir / texture) && !writeBlankTexture(dir / texture)) return false;
    engine::FileUtils::getInstance()->addSearchPath(dir.string(), true);
    return cache->addSpriteFramesWithData(
        "<plist><dict><key>frames</key><dict>" + frames +
            "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
            "<key>textureFileName</key><string>" +
            texture + "</string></dict></dict></plist>",
        sheet);
}
