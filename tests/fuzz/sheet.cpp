// Any text as a sprite sheet: it loads whole or is refused with a reason, and never reaches a
// texture outside the asset folders.
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "engine/SpriteFrameCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// An asset folder holding one small texture, "fuzz.png", for sheets that name it.
void makeAssetFolder() {
    std::string pattern = (fs::temp_directory_path() / "purrzap-fuzz-sheet-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    if (pixels == nullptr || IMG_SavePNG(pixels, (fs::path(pattern) / "fuzz.png").c_str()) != 0)
        std::abort();
    SDL_FreeSurface(pixels);
    engine::FileUtils::getInstance()->setSearchPaths({pattern});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = (makeAssetFolder(), true);
    (void)ready;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithData(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    for (const std::string& name : cache->getFrameNames())
        cache->getSpriteFrameByName(name);
    cache->removeSpriteFrames();
    engine::AutoreleasePool::getInstance().drain();
    engine::FileUtils::getInstance()->clearMissing();
    return 0;
}
