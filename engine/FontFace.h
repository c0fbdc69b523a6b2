#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace engine {

// A font file open at one pixel size, shared by every label that uses it for the whole run, with
// every glyph it has drawn kept as a mask. Text is measured and drawn from the glyphs one by one,
// placed where the font library places them on a line (kerning included, shaping left out), so
// text that changes every frame, a running score, costs no shaping, no allocation and no new
// picture once its glyphs have been seen.
class FontFace {
public:
    // nullptr (reported once) when the font is missing or cannot be opened.
    static FontFace* get(const std::string& fontFile, int pixelSize);

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int lineSkip() const { return skip; }
    // The width in pixels of `text` (UTF-8) drawn as one line; 0 for nothing.
    int lineWidth(std::string_view text);
    // Draws `text` as one line, white, into `pixels` (RGBA, `pitch` bytes a row, `width` by
    // `height`, clipped to it) with the line's top left corner at (x, y), every pixel of the text
    // `scale` by `scale` pixels there.
    void drawLine(std::string_view text, uint32_t* pixels, int pitch, int width, int height, int x,
                  int y, int scale);

private:
    struct Glyph {
        bool loaded = false;
        // Its box: from the pen to its left edge, its width, from the baseline up to its top.
        int left = 0;
        int width = 0;
        int top = 0;
        int advance = 0; // to the next pen position
        // Its picture as the font library draws it alone, and where that line's pen starts in it.
        int pictureLeft = 0;
        int pictureTop = 0;
        int maskWidth = 0;
        int maskHeight = 0;
        std::vector<uint8_t> mask; // 1 where the glyph is drawn, row by row
    };
    // Where the glyphs of a line go, worked out once for measuring and drawing alike.
    struct Placed {
        int left = 0; // of the whole line's box, from the first pen position
        int top = 0;  // of the whole line's box, from the font's top
        int right = 0;
    };

    explicit FontFace(_TTF_Font* font);
    const Glyph& glyph(uint32_t codepoint);
    void load(uint32_t codepoint, Glyph& glyph);
    template <class Visit> Placed place(std::string_view text, Visit visit);

    _TTF_Font* font;
    int skip = 0;
    int ascent = 0;
    bool kerning = false;
    std::array<Glyph, 128> ascii;
    std::unordered_map<uint32_t, Glyph> others;
};

} // namespace engine
