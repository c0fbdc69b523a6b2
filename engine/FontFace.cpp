/*
 * Turns UTF-8 text into white pixels by stamping glyph masks that are kept for each font file and
 * pixel size. FontFace::get hands out faces from one table that owns them for the whole run.
 * Measuring and drawing both go through place, which decodes the text, loads glyphs on first
 * sight, moves the pen and passes each position to a visitor, so the two agree on where a line's
 * glyphs go. drawLine runs it twice: first for the line's box, then to stamp the masks offset by
 * that box.
 */
#include "engine/FontFace.h"

#include "engine/FileUtils.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

namespace engine {

namespace {

// What the font library draws for bytes that are not UTF-8.
constexpr uint32_t unknownCodepoint = 0xfffd;

// Open fonts by file and pixel size, for the whole run; a font that failed stays failed and is
// not tried (or reported) again.
struct Faces {
    // By file, then pixel size: found without building a key, as labels that change text every
    // frame look theirs up again.
    std::map<std::string, std::map<int, FontFace*>, std::less<>> faces;
    ~Faces() { close(); }
    void close() {
        // Each face closes its font when deleted, which has to happen while the font library is
        // still running, so TTF_Quit comes last. Failed fonts are stored as nullptr, which delete
        // ignores.
        for (auto& [file, sizes] : faces)
            for (auto& [size, face] : sizes)
                delete face;
        faces.clear();
        if (TTF_WasInit() != 0) TTF_Quit();
    }
};

Faces& faces() {
    static Faces all;
    return all;
}

// The codepoint starting at `at`, moving `at` past it.
uint32_t nextCodepoint(std::string_view text, std::size_t& at) {
    auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char first = byte(at);
    int extra = first < 0x80                    ? 0
                : first >= 0xf0 && first < 0xf8 ? 3
                : first >= 0xe0                 ? 2
                : first >= 0xc0                 ? 1
                                                : -1;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte:
    // 0xc3 as the last byte gives at + 1 == size and is refused before anything past the end is
    // read.
    if (extra < 0 || at + static_cast<std::size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
        ++at;
        return unknownCodepoint;
    }
    // The shift leaves the payload bits of the first byte: for 0xc3 0xa9, extra is 1, the mask
    // 0x1f and the start value 3; the loop then makes (3 << 6) | 0x29 = 0xe9.
    uint32_t codepoint = extra == 0 ? first : first & (0x3fu >> extra);
    for (int i = 1; i <= extra; ++i) {
        unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xc0) != 0x80) {
            // Only the first byte is skipped, so the byte that broke the sequence is decoded again
            // as a start of its own.
            ++at;
            return unknownCodepoint;
        }
        codepoint = (codepoint << 6) | (next & 0x3f);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return codepoint;
}

} // namespace

FontFace* FontFace::get(const std::string& fontFile, int pixelSize) {
    auto file = faces().faces.find(fontFile);
    if (file != faces().faces.end()) {
        auto found = file->second.find(pixelSize);
        if (found != file->second.end()) return found->second;
    }
    FontFace* face = nullptr;
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    if (path.empty()) {
        FileUtils::getInstance()->reportMissing("font", fontFile);
    } else if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        std::fprintf(stderr, "purrzap: fonts cannot be used: %s\n", TTF_GetError());
    } else if (TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize)) {
        face = new FontFace(font);
    } else {
        FileUtils::getInstance()->reportBroken("font", fontFile, TTF_GetError());
    }
    // Stored even when it is nullptr: the lookup above then finds the failure and returns without
    // touching the file again.
    faces().faces[fontFile][pixelSize] = face;
    return face;
}

FontFace::FontFace(TTF_Font* f) : font(f) {
    skip = TTF_FontLineSkip(font);
    ascent = TTF_FontAscent(font);
    kerning = TTF_GetFontKerning(font) != 0;
}

FontFace::~FontFace() {
    TTF_CloseFont(font);
}

const FontFace::Glyph& FontFace::glyph(uint32_t codepoint) {
    // A codepoint from 128 up gets an empty entry here on first sight, which load then fills in
    // place.
    Glyph& g = codepoint < ascii.size() ? ascii[codepoint] : others[codepoint];
    if (!g.loaded) load(codepoint, g);
    return g;
}

// The glyph's metrics, and its picture as the font library draws it alone on a line: that picture
// placed at the glyph's pen position on a longer line covers the same pixels as the library's own
// drawing of the line.
void FontFace::load(uint32_t codepoint, Glyph& g) {
    // Set before anything can fail, so a glyph without metrics stays blank with no advance and is
    // not tried again.
    g.loaded = true;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) != 0) return;
    g.left = minX;
    g.width = maxX - minX;
    g.top = maxY;
    g.advance = advance;
    // A glyph reaching left of the pen has its picture start there: minX of -2 puts the pen 2
    // pixels into the picture, while minX of 3 leaves it at 0.
    g.pictureLeft = std::max(0, -minX);
    g.pictureTop = std::max(0, maxY - ascent);
    SDL_Surface* alone = TTF_RenderGlyph32_Solid(font, codepoint, {255, 255, 255, 255});
    // The metrics stay, so the glyph still takes its room on the line but draws nothing.
    if (alone == nullptr) return;
    if (SDL_LockSurface(alone) == 0) {
        g.maskWidth = alone->w;
        g.maskHeight = alone->h;
        g.mask.assign(static_cast<std::size_t>(alone->w) * static_cast<std::size_t>(alone->h), 0);
        // One byte a pixel, 0 where nothing is drawn.
        const auto* rows = static_cast<const uint8_t*>(alone->pixels);
        for (int y = 0; y < alone->h; ++y)
            for (int x = 0; x < alone->w; ++x)
                g.mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(alone->w) +
                       static_cast<std::size_t>(x)] =
                    rows[static_cast<std::ptrdiff_t>(y) * alone->pitch + x] != 0 ? 1 : 0;
        SDL_UnlockSurface(alone);
    }
    SDL_FreeSurface(alone);
}

template <class Visit> FontFace::Placed FontFace::place(std::string_view text, Visit visit) {
    // The box starts at zero, so left and top can only go negative, when a glyph reaches before
    // the first pen position or above the ascent.
    Placed box;
    int pen = 0;
    uint32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        uint32_t codepoint = nextCodepoint(text, at);
        const Glyph& g = glyph(codepoint);
        if (kerning && previous != 0)
            pen += TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint);
        box.left = std::min(box.left, pen + g.left);
        box.right = std::max(box.right, pen + g.left + g.width);
        box.top = std::min(box.top, ascent - g.top);
        visit(g, pen);
        pen += g.advance;
        previous = codepoint;
    }
    // Counts the last advance too, so trailing spaces widen the line.
    box.right = std::max(box.right, pen);
    return box;
}

int FontFace::lineWidth(std::string_view text) {
    Placed box = place(text, [](const Glyph&, int) {});
    return box.right - box.left;
}

// With a first glyph of left -2, box.left is -2, startX 2 and pictureLeft 2, so its picture begins
// exactly at x. The offsets are in font pixels and multiplied by scale only once summed.
void FontFace::drawLine(std::string_view text, uint32_t* pixels, int pitch, int width, int height,
                        int x, int y, int scale) {
    Placed box = place(text, [](const Glyph&, int) {});
    int startX = -box.left;
    int startY = -box.top;
    const uint32_t white = 0xffffffffu;
    place(text, [&](const Glyph& g, int pen) {
        int gx = x + (startX + pen - g.pictureLeft) * scale;
        int gy = y + (startY - g.pictureTop) * scale;
        for (int my = 0; my < g.maskHeight; ++my)
            for (int mx = 0; mx < g.maskWidth; ++mx) {
                std::size_t at =
                    static_cast<std::size_t>(my) * static_cast<std::size_t>(g.maskWidth) +
                    static_cast<std::size_t>(mx);
                if (g.mask[at] == 0) continue;
                for (int sy = 0; sy < scale; ++sy) {
                    int py = gy + my * scale + sy;
                    // Clipping is done for each target pixel, so a line may start outside the
                    // picture or run over its edge.
                    if (py < 0 || py >= height) continue;
                    uint32_t* row =
                        reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                                    static_cast<std::ptrdiff_t>(py) * pitch);
                    for (int sx = 0; sx < scale; ++sx) {
                        int px = gx + mx * scale + sx;
                        if (px >= 0 && px < width) row[px] = white;
                    }
                }
            }
    });
}

} // namespace engine
