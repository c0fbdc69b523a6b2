#include "IconBuilder.h"

#include "Painter.h"
#include "SheetBuilder.h"

#include <filesystem>

namespace {

// The cat every player meets first stands for the game.
const char* const iconArt = "standardNormalWalk";

// The same cat drawn for 16 pixels, where the 32-pixel one shrunk would blur its eye and legs
// away. Rows top to bottom; the outline goes round it as round every sprite.
//   f fur   d fur in shade (stripes, far legs)   y eye   k pupil   p nose
const char* const smallCat[IconBuilder::smallSize] = {
    "................", //
    ".f...f..........", //
    ".ff.ff.......f..", //
    ".ffffff......f..", //
    ".ffffff......f..", //
    ".fyffff.....ff..", //
    ".fkfffffffffff..", //
    ".pffffffdfdfff..", //
    ".fffffffdfdfff..", //
    "..ffffffffffff..", //
    "....ffffffffff..", //
    "....f.d....f.d..", //
    "....f.d....f.d..", //
    "....f.d....f.d..", //
    "....f.d....f.d..", //
    "................", //
};

Canvas drawSmallCat() {
    Rgba fur = Palette::get("catginger");
    Canvas out(IconBuilder::smallSize, IconBuilder::smallSize);
    for (int row = 0; row < IconBuilder::smallSize; ++row)
        for (int x = 0; x < IconBuilder::smallSize; ++x) {
            char c = smallCat[row][x];
            Rgba colour = c == 'f'   ? fur
                          : c == 'd' ? fur.darker(30)
                          : c == 'y' ? Palette::get("yellow")
                          : c == 'k' ? Palette::get("black")
                          : c == 'p' ? Palette::get("pink")
                                     : Palette::transparent;
            // The canvas counts rows from the bottom.
            out.set(x, IconBuilder::smallSize - 1 - row, colour);
        }
    out.outline(Palette::outline());
    return out;
}

// Gives the first match in manifest order. The pointer leads into the manifest, so it lasts only
// while the manifest's lists stay unchanged.
const FrameEntry* findFrame(const Manifest& manifest, const std::string& baseName) {
    for (const SheetEntry& sheet : manifest.sheets)
        for (const FrameEntry& f : sheet.frames)
            if (f.baseName == baseName) return &f;
    return nullptr;
}

Canvas grown(const Canvas& from, int factor) {
    Canvas out(from.width() * factor, from.height() * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, from.at(x / factor, y / factor));
    return out;
}

} // namespace

bool IconBuilder::build(const Manifest& manifest, const std::string& dir, const std::string& name,
                        std::string& error) {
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
    Canvas small = drawSmallCat();

    for (int size : sizes) {
        std::string folder =
            dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            error = folder + ": cannot be created";
            return false;
        }
        const Canvas& from = size % baseSize == 0 ? base : small;
        if (!SheetBuilder::savePng(grown(from, size / from.width()), folder + "/" + name + ".png",
                                   error))
            return false;
    }
    return true;
}
