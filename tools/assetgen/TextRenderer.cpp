/*
 * Draws a label into a box on a Canvas at the largest font size that fits, switching whole pixels
 * on without soft edges. One shared instance keeps the font open at the sizes asked for so far.
 * open() has to succeed before drawing, which otherwise does nothing. Text with bars is split into
 * lines, and drawCentred calls itself for them at one common size.
 */
#include "TextRenderer.h"

#include <algorithm>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

TextRenderer& TextRenderer::getInstance() {
    static TextRenderer instance;
    return instance;
}

TextRenderer::~TextRenderer() {
    // Fonts are closed while the library is still running, and it is shut down just if open() got
    // as far as setting the path.
    for (auto& [size, f] : fonts)
        TTF_CloseFont(f);
    if (!path.empty()) TTF_Quit();
}

bool TextRenderer::open(const std::string& fontPath, std::string& error) {
    if (TTF_Init() != 0) {
        error = std::string("font renderer: ") + TTF_GetError();
        return false;
    }
    TTF_Font* probe = TTF_OpenFont(fontPath.c_str(), 8);
    if (!probe) {
        error = fontPath + ": missing or not a readable TrueType font";
        TTF_Quit();
        return false;
    }
    // The probe proves the file readable and then serves as the font of size 8.
    fonts[8] = probe;
    path = fontPath;
    return true;
}

TTF_Font* TextRenderer::font(int size) {
    auto it = fonts.find(size);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    // A failed size is remembered as null and not tried again, so callers check for it. The cache
    // is shared, and drawCentred holds the lock around this.
    fonts[size] = f;
    return f;
}

void TextRenderer::drawCentred(Canvas& canvas, const std::string& text, int x, int y, int w, int h,
                               Rgba colour, int maxSize) {
    if (!isOpen() || text.empty()) return;
    // Recursive, because the branch for several lines calls this method again with the lock held.
    std::lock_guard<std::recursive_mutex> guard(lock);
    if (text.find('|') != std::string::npos) {
        // Lines one under the other, each in its own band, all at the size the longest fits.
        std::vector<std::string> lines;
        for (std::size_t start = 0;;) {
            std::size_t bar = text.find('|', start);
            // After the last bar this takes the rest. Two bars in a row give an empty line that
            // keeps its band but draws nothing.
            lines.push_back(text.substr(start, bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        int band = h / static_cast<int>(lines.size());
        int size = std::min(maxSize, std::max(band, 6));
        // If nothing fits, the size ends at 5 and the lines are drawn at that.
        for (; size > 5; --size) {
            TTF_Font* f = font(size);
            bool fits = f != nullptr;
            for (const std::string& line : lines) {
                int tw = 0, th = 0;
                if (fits) TTF_SizeUTF8(f, line.c_str(), &tw, &th);
                // The library gives the descent as a negative number, so adding half takes it
                // away: 10 and -4 need 8 rows.
                fits = fits && tw <= w && TTF_FontAscent(f) + TTF_FontDescent(f) / 2 <= band;
            }
            if (fits) break;
        }
        // Rows count upwards, so the first line gets the top band: with a height of 30 and three
        // lines they start at 20, 10 and 0.
        for (std::size_t i = 0; i < lines.size(); ++i)
            drawCentred(canvas, lines[i], x, y + h - band * static_cast<int>(i + 1), w, band,
                        colour, size);
        return;
    }
    for (int size = std::min(maxSize, std::max(h, 6)); size >= 5; --size) {
        TTF_Font* f = font(size);
        if (!f) continue;
        int tw = 0, th = 0;
        TTF_SizeUTF8(f, text.c_str(), &tw, &th);
        int ascent = TTF_FontAscent(f), descent = -TTF_FontDescent(f);
        int inkHeight = ascent - descent / 2;
        // Size 5 is accepted even when too big; the text then sticks out evenly on both sides.
        if ((tw > w || inkHeight > h) && size > 5) continue;
        SDL_Surface* s = TTF_RenderUTF8_Solid(f, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        // In this format alpha is the fourth byte on any machine, and the drawing below looks at
        // nothing else.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (!rgba) return;
        int left = x + (w - rgba->w) / 2;
        // Centre the capital letters, which is what a label's eye reads: their foot is the
        // baseline, `ascent` rows down the rendered line.
        int capHeight = inkHeight;
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (TTF_GlyphMetrics(f, 'H', &minX, &maxX, &minY, &maxY, &advance) == 0 && maxY > 0)
            capHeight = std::min(maxY, h);
        int baseline = y + (h - capHeight) / 2;
        // With a baseline at 5 and an ascent of 12 the top is 16, so rendered row 11, the last
        // above the baseline, lands on 5.
        int top = baseline + ascent - 1;
        auto* px = static_cast<uint8_t*>(rgba->pixels);
        for (int row = 0; row < rgba->h; ++row)
            for (int col = 0; col < rgba->w; ++col) {
                uint8_t a = px[row * rgba->pitch + col * 4 + 3];
                if (a > 127) canvas.set(left + col, top - row, colour);
            }
        SDL_FreeSurface(rgba);
        return;
    }
}
