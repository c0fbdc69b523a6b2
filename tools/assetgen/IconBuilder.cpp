#include "IconBuilder.h"

#include "Painter.h"
#include "Palette.h"
#include "SheetBuilder.h"

#include <filesystem>

namespace {

// The cat every player meets first stands for the game.
const char* const iconArt = "standardNormalWalk";

const FrameEntry* findFrame(const Manifest& manifest, const std::string& baseName) {
    for (const SheetEntry& sheet : manifest.sheets)
        for (const FrameEntry& f : sheet.frames)
            if (f.baseName == baseName) return &f;
    return nullptr;
}

// Nearest-neighbour keeps the pixels square when growing; shrinking averages each block so a
// 16-pixel icon still shows the whole cat rather than every other pixel of it.
Canvas resized(const Canvas& from, int size) {
    Canvas out(size, size);
    if (size >= from.width()) {
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                out.set(x, y, from.at(x * from.width() / size, y * from.height() / size));
        return out;
    }
    int block = from.width() / size;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int dy = 0; dy < block; ++dy)
                for (int dx = 0; dx < block; ++dx) {
                    Rgba c = from.at(x * block + dx, y * block + dy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            if (a == 0) continue;
            out.set(x, y,
                    {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t(a / (block * block))});
        }
    return out;
}

} // namespace

bool IconBuilder::build(const Manifest& manifest, const std::string& dir, std::string& error) {
    const FrameEntry* cat = findFrame(manifest, iconArt);
    if (!cat || cat->width > baseSize || cat->height > baseSize) {
        error = std::string("icon: the manifest has no ") + iconArt + " frame of at most " +
                std::to_string(baseSize) + " pixels";
        return false;
    }
    Canvas art(cat->width, cat->height);
    Painter::paint(*cat, 0, art);

    Canvas base(baseSize, baseSize);
    base.draw(art, (baseSize - cat->width) / 2, (baseSize - cat->height) / 2);

    auto folder = [&error](const std::string& path) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec) error = path + ": cannot be created";
        return !ec;
    };
    for (int size : sizes) {
        std::string apps =
            dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        if (!folder(apps) ||
            !SheetBuilder::savePng(resized(base, size), apps + "/purrzap.png", error))
            return false;
    }

    std::string web = dir + "/web";
    if (!folder(web)) return false;
    for (int size : webSizes)
        if (!SheetBuilder::savePng(resized(base, size),
                                   web + "/icon-" + std::to_string(size) + ".png", error))
            return false;
    if (!SheetBuilder::savePng(resized(base, faviconSize), web + "/favicon-32.png", error))
        return false;
    Canvas maskable(maskableSize, maskableSize);
    maskable.fill(Palette::get("outline"));
    int catSize = baseSize * maskableScale;
    maskable.draw(resized(base, catSize), (maskableSize - catSize) / 2,
                  (maskableSize - catSize) / 2);
    return SheetBuilder::savePng(maskable, web + "/icon-maskable-512.png", error);
}
