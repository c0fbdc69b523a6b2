#pragma once

#include "Palette.h"

#include <string>
#include <vector>

// An RGBA picture drawn in y-up coordinates (0, 0 is the lower-left pixel), as the game places
// sprites.
class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return w; }
    int height() const { return h; }
    Rgba at(int x, int y) const;
    void set(int x, int y, Rgba c);
    void blend(int x, int y, Rgba c);

    void fill(Rgba c);
    void rect(int x, int y, int rw, int rh, Rgba c);
    void roundRect(int x, int y, int rw, int rh, int radius, Rgba c);
    void ellipse(int cx, int cy, int rx, int ry, Rgba c);
    void disc(int cx, int cy, int r, Rgba c) { ellipse(cx, cy, r, r, c); }
    void line(int x0, int y0, int x1, int y1, Rgba c, int thickness = 1);
    void triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c);
    // Dark rim around every opaque area: transparent pixels next to opaque ones.
    void outline(Rgba c);
    // Copies `other` with its lower-left corner at (x, y); transparent pixels are skipped.
    void draw(const Canvas& other, int x, int y);
    // Rotates the picture about (cx, cy) by `degrees` (counter-clockwise), nearest neighbour.
    Canvas rotated(double degrees, double cx, double cy) const;
    Canvas flippedX() const;
    void tint(Rgba factor);
    void multiplyAlpha(int percent);

    // Rows top to bottom, RGBA8888, for writing files.
    std::vector<uint8_t> topDownRgba() const;

private:
    int w, h;
    std::vector<Rgba> pixels;
};
