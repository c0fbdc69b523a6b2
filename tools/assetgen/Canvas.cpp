/*
 * Paints into a block of RGBA pixels with straight alpha, stored row by row with y = 0 as the
 * bottom row. Shapes reach the pixels through blend, which mixes colours and ignores points
 * outside the canvas, so callers may draw partly over the edge. Rotating and flipping return new
 * canvases, while outline, tint and multiplyAlpha change the pixels in place. topDownRgba turns
 * the rows over for consumers that expect the top row first.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

Canvas::Canvas(int width, int height) : w(width), h(height), pixels(size_t(width) * height) {}

Rgba Canvas::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return {};
    return pixels[size_t(y) * w + x];
}

void Canvas::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= w || y >= h) return;
    pixels[size_t(y) * w + x] = c;
}

void Canvas::blend(int x, int y, Rgba c) {
    // Opaque colours simply replace the pixel, and set does the bounds check for them.
    if (c.a == 255) return set(x, y, c);
    if (c.a == 0 || x < 0 || y < 0 || x >= w || y >= h) return;
    Rgba& d = pixels[size_t(y) * w + x];
    int a = c.a + d.a * (255 - c.a) / 255;
    if (a == 0) return;
    // Each colour counts by its own alpha, and the sum is divided by the resulting alpha. Level
    // 200 at alpha 128 over an opaque 100 gives (25600 + 12700) / 255 = 150.
    auto mix = [&](uint8_t s, uint8_t t) {
        return uint8_t((s * c.a + t * d.a * (255 - c.a) / 255) / a);
    };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(a)};
}

void Canvas::fill(Rgba c) {
    std::fill(pixels.begin(), pixels.end(), c);
}

void Canvas::rect(int x, int y, int rw, int rh, Rgba c) {
    for (int j = std::max(0, y); j < std::min(h, y + rh); ++j)
        for (int i = std::max(0, x); i < std::min(w, x + rw); ++i)
            blend(i, j, c);
}

void Canvas::roundRect(int x, int y, int rw, int rh, int radius, Rgba c) {
    radius = std::min({radius, rw / 2, rh / 2});
    for (int j = 0; j < rh; ++j)
        for (int i = 0; i < rw; ++i) {
            // Distance into the corner zone, 0 along the straight part. With width 10 and radius
            // 4, columns 0 to 3 give 4 to 1 and columns 6 to 9 give 1 to 4.
            int dx = i < radius ? radius - i : (i >= rw - radius ? i - (rw - radius - 1) : 0);
            int dy = j < radius ? radius - j : (j >= rh - radius ? j - (rh - radius - 1) : 0);
            if (dx * dx + dy * dy <= radius * radius + radius / 2) blend(x + i, y + j, c);
        }
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, Rgba c) {
    rx = std::max(rx, 0);
    ry = std::max(ry, 0);
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i) {
            // The extra half pixel rounds out the tips, which would otherwise be single points. A
            // zero radius leaves a line one pixel wide.
            double nx = rx ? double(i) / (rx + 0.5) : 0, ny = ry ? double(j) / (ry + 0.5) : 0;
            if (nx * nx + ny * ny <= 1.0) blend(cx + i, cy + j, c);
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c, int thickness) {
    // Stepping along the longer axis leaves no gaps, and both end points are drawn. Thick lines
    // stamp overlapping squares, so a translucent colour builds up.
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int s = 0; s <= steps; ++s) {
        double t = steps ? double(s) / steps : 0;
        int x = int(std::lround(x0 + (x1 - x0) * t)), y = int(std::lround(y0 + (y1 - y0) * t));
        if (thickness <= 1)
            blend(x, y, c);
        else
            rect(x - thickness / 2, y - thickness / 2, thickness, thickness, c);
    }
}

void Canvas::triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c) {
    int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
    int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
    auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    int area = edge(x0, y0, x1, y1, x2, y2);
    if (area == 0) return line(x0, y0, x2, y2, c);
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            // A point is inside when all three edge values share the sign of the area, so the
            // corners may come in either winding.
            int a = edge(x1, y1, x2, y2, x, y), b = edge(x2, y2, x0, y0, x, y),
                d = edge(x0, y0, x1, y1, x, y);
            if ((a >= 0 && b >= 0 && d >= 0 && area > 0) ||
                (a <= 0 && b <= 0 && d <= 0 && area < 0))
                blend(x, y, c);
        }
}

void Canvas::outline(Rgba c) {
    // Neighbours are read from a copy, otherwise each new outline pixel would spread to the next.
    std::vector<Rgba> copy = pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (copy[size_t(y) * w + x].a >= 128) continue;
            bool near = false;
            for (int k = 0; k < 4 && !near; ++k) {
                int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                // Neighbours already in the outline colour do not count, so repeating the call
                // with the same opaque colour adds no second ring.
                if (nx >= 0 && ny >= 0 && nx < w && ny < h && copy[size_t(ny) * w + nx].a >= 128 &&
                    !(copy[size_t(ny) * w + nx] == c))
                    near = true;
            }
            if (near) pixels[size_t(y) * w + x] = c;
        }
}

void Canvas::draw(const Canvas& other, int x, int y) {
    for (int j = 0; j < other.h; ++j)
        for (int i = 0; i < other.w; ++i)
            blend(x + i, y + j, other.at(i, j));
}

Canvas Canvas::rotated(double degrees, double cx, double cy) const {
    Canvas out(w, h);
    // The angle is negated because each target pixel looks up its source, which leaves no holes.
    // Positive degrees turn the picture anticlockwise with y upwards: at 90, the pixel right of
    // the centre lands above it.
    double a = -degrees * M_PI / 180.0, cs = std::cos(a), sn = std::sin(a);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double dx = x - cx, dy = y - cy;
            int sx = int(std::lround(cx + dx * cs - dy * sn));
            int sy = int(std::lround(cy + dx * sn + dy * cs));
            out.set(x, y, at(sx, sy));
        }
    return out;
}

Canvas Canvas::flippedX() const {
    Canvas out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out.set(w - 1 - x, y, at(x, y));
    return out;
}

void Canvas::tint(Rgba f) {
    for (auto& p : pixels) {
        p.r = uint8_t(p.r * f.r / 255);
        p.g = uint8_t(p.g * f.g / 255);
        p.b = uint8_t(p.b * f.b / 255);
    }
}

// The percentage is clamped, so this can only keep or lower alpha.
void Canvas::multiplyAlpha(int percent) {
    for (auto& p : pixels)
        p.a = uint8_t(p.a * std::clamp(percent, 0, 100) / 100);
}

std::vector<uint8_t> Canvas::topDownRgba() const {
    std::vector<uint8_t> out;
    out.reserve(pixels.size() * 4);
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            const Rgba& p = pixels[size_t(y) * w + x];
            out.insert(out.end(), {p.r, p.g, p.b, p.a});
        }
    return out;
}
