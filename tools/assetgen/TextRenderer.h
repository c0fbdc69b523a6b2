#pragma once

#include "Canvas.h"

#include <map>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

// Writes words onto placeholder art with the manifest's lettering font, unsmoothed so the pixels
// stay crisp. Words on buttons are often smaller than the game's pixel font can be drawn. Safe to
// use from several threads.
class TextRenderer {
public:
    static TextRenderer& getInstance();
    bool open(const std::string& fontPath, std::string& error);
    bool isOpen() const { return !path.empty(); }

    // Draws `text` centred in the box (x, y, w, h), at the largest size up to `maxSize` that fits;
    // a '|' in it starts a new line.
    void drawCentred(Canvas& canvas, const std::string& text, int x, int y, int w, int h,
                     Rgba colour, int maxSize = 16);

private:
    TextRenderer() = default;
    ~TextRenderer();
    TTF_Font* font(int size);

    std::string path;
    std::map<int, TTF_Font*> fonts;
    // Sheets are painted while videos are drawn on the encoding threads.
    std::recursive_mutex lock;
};
