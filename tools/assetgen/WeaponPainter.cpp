#include "WeaponPainter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// A point of a gun: `a` along the barrel (0 at the grip, 1 at the muzzle, below 0 the stock),
// `s` across it (up is positive), both in lengths of grip-to-muzzle.
struct Point {
    double a, s;
};

struct Piece {
    std::vector<Point> outline; // convex
    const char* colour;
};

struct Gun {
    std::vector<Piece> pieces;
};

Piece box(double a0, double a1, double s0, double s1, const char* colour) {
    return {{{a0, s0}, {a1, s0}, {a1, s1}, {a0, s1}}, colour};
}

Piece quad(Point p0, Point p1, Point p2, Point p3, const char* colour) {
    return {{p0, p1, p2, p3}, colour};
}

// Each gun's silhouette tells it from the others at a glance: the slide and grip of the pistol,
// the uzi's magazine through its grip, the shotgun's two barrels and wooden stock, the rifle's
// curved magazine and carry handle, the combat shotgun's pump and folding stock, the sniper's
// scope over a long thin barrel, the laser's white body with its glowing strip, the launcher's
// drum.
Gun gunFor(const std::string& weapon) {
    if (weapon == "pistol")
        return {{box(-0.1, 1.0, 0.04, 0.34, "darkgrey"), box(-0.1, 1.0, 0.26, 0.34, "steel"),
                 quad({-0.1, 0.05}, {0.28, 0.05}, {0.2, -0.6}, {-0.2, -0.6}, "black"),
                 box(0.28, 0.48, -0.2, 0.05, "darkgrey"), box(0.33, 0.43, -0.14, 0.0, "outline"),
                 box(0.85, 0.95, 0.34, 0.42, "black")}};
    if (weapon == "uzi")
        return {{box(-0.3, 0.78, -0.04, 0.32, "black"), box(0.78, 1.0, 0.06, 0.2, "darkgrey"),
                 box(0.08, 0.32, -0.8, -0.04, "black"), box(0.12, 0.28, -0.76, -0.5, "darkgrey"),
                 box(0.6, 0.72, 0.32, 0.42, "black"), box(-0.3, 0.5, 0.22, 0.28, "darkgrey")}};
    if (weapon == "shotgun")
        return {{quad({-0.75, -0.3}, {0.05, -0.02}, {0.05, 0.12}, {-0.75, 0.14}, "brown"),
                 box(-0.75, -0.68, -0.3, 0.14, "darkbrown"), box(0.0, 1.0, 0.02, 0.11, "steel"),
                 box(0.0, 1.0, 0.12, 0.21, "lightgrey"), box(0.0, 1.0, 0.11, 0.12, "darkgrey"),
                 box(0.15, 0.5, -0.08, 0.03, "darkbrown")}};
    if (weapon == "rifle")
        return {{box(-0.62, -0.1, -0.16, 0.1, "black"), box(-0.1, 0.56, -0.04, 0.14, "darkgrey"),
                 box(0.02, 0.4, 0.14, 0.22, "black"), box(0.08, 0.34, 0.14, 0.18, "darkgrey"),
                 quad({0.24, -0.04}, {0.4, -0.04}, {0.35, -0.4}, {0.2, -0.37}, "black"),
                 quad({-0.06, -0.04}, {0.06, -0.04}, {0.03, -0.26}, {-0.09, -0.26}, "black"),
                 box(0.56, 0.84, -0.02, 0.12, "black"), box(0.84, 1.0, 0.03, 0.08, "darkgrey"),
                 box(0.8, 0.85, 0.12, 0.2, "black")}};
    if (weapon == "spaz")
        return {{box(-0.55, -0.05, 0.08, 0.14, "darkgrey"),
                 box(-0.55, -0.05, -0.16, -0.1, "darkgrey"),
                 box(-0.55, -0.48, -0.16, 0.14, "darkgrey"), box(-0.08, 0.42, -0.06, 0.24, "black"),
                 box(0.42, 1.0, 0.12, 0.24, "steel"), box(0.42, 0.96, -0.02, 0.11, "darkgrey"),
                 box(0.48, 0.78, -0.12, 0.14, "darkbrown"), box(0.54, 0.56, -0.12, 0.14, "brown"),
                 box(0.62, 0.64, -0.12, 0.14, "brown"), box(0.7, 0.72, -0.12, 0.14, "brown"),
                 quad({-0.02, -0.06}, {0.12, -0.06}, {0.08, -0.38}, {-0.06, -0.38}, "black")}};
    if (weapon == "sniper")
        return {{quad({-0.5, -0.2}, {0.08, -0.04}, {0.08, 0.1}, {-0.5, 0.08}, "khaki"),
                 box(-0.5, -0.45, -0.2, 0.08, "darkgreen"),
                 box(0.08, 0.36, -0.05, 0.11, "darkgreen"), box(0.36, 1.0, 0.02, 0.07, "darkgrey"),
                 box(0.92, 1.0, 0.0, 0.09, "black"), box(0.02, 0.36, 0.16, 0.3, "black"),
                 box(0.36, 0.4, 0.14, 0.32, "cyan"), box(0.12, 0.16, 0.1, 0.16, "black"),
                 box(0.26, 0.3, 0.1, 0.16, "black"),
                 quad({0.0, -0.04}, {0.1, -0.04}, {0.06, -0.3}, {-0.04, -0.3}, "darkgreen")}};
    if (weapon == "laser")
        return {{box(-0.35, 0.7, -0.1, 0.26, "white"), box(-0.28, 0.64, 0.06, 0.12, "cyan"),
                 box(0.7, 0.92, 0.0, 0.16, "lightgrey"), box(0.92, 1.0, -0.04, 0.2, "cyan"),
                 box(0.2, 0.38, 0.26, 0.36, "lightgrey"), box(-0.35, -0.28, -0.1, 0.26, "steel"),
                 quad({-0.04, -0.1}, {0.12, -0.1}, {0.08, -0.4}, {-0.08, -0.4}, "steel")}};
    if (weapon == "launcher")
        return {{box(-0.45, -0.05, -0.06, 0.08, "darkgrey"),
                 box(-0.45, -0.38, -0.2, 0.08, "darkgrey"), box(0.0, 0.5, -0.32, 0.3, "darkgreen"),
                 box(0.04, 0.46, -0.24, 0.22, "green"), box(0.08, 0.14, -0.32, 0.3, "darkgreen"),
                 box(0.22, 0.28, -0.32, 0.3, "darkgreen"), box(0.36, 0.42, -0.32, 0.3, "darkgreen"),
                 box(0.5, 1.0, -0.06, 0.2, "khaki"), box(0.92, 1.0, -0.1, 0.24, "darkgrey"),
                 quad({0.56, -0.06}, {0.66, -0.06}, {0.64, -0.32}, {0.54, -0.32}, "black")}};
    return {};
}

Rgba col(const char* name) {
    return Palette::get(name);
}

void fill(Canvas& c, const std::vector<std::pair<int, int>>& at, Rgba colour) {
    for (std::size_t i = 1; i + 1 < at.size(); ++i)
        c.triangle(at[0].first, at[0].second, at[i].first, at[i].second, at[i + 1].first,
                   at[i + 1].second, colour);
}

// Lays the gun along a line: grip at (x0, y0), `length` to the muzzle, in direction (ux, uy).
void lay(Canvas& c, const Gun& gun, double x0, double y0, double ux, double uy, double length) {
    double vx = -uy, vy = ux;
    for (const Piece& piece : gun.pieces) {
        std::vector<std::pair<int, int>> at;
        for (const Point& p : piece.outline)
            at.emplace_back(int(std::lround(x0 + (ux * p.a + vx * p.s) * length)),
                            int(std::lround(y0 + (uy * p.a + vy * p.s) * length)));
        fill(c, at, col(piece.colour));
    }
}

// The cane, the one weapon that is no gun: a candy stripe with its hook at the far end.
void cane(Canvas& c, int x0, int y0, int x1, int y1) {
    int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int s = 0; s <= steps; ++s) {
        int x = x0 + (x1 - x0) * s / std::max(1, steps),
            y = y0 + (y1 - y0) * s / std::max(1, steps);
        c.rect(x - 1, y - 1, 3, 3, (s / 3) % 2 ? col("white") : col("red"));
    }
    c.disc(x1, y1 + 2, 2, col("red"));
}

} // namespace

void WeaponPainter::drawHeld(Canvas& c, const std::string& weapon, int x0, int y0, int x1, int y1) {
    if (weapon == "cane") return cane(c, x0, y0, x1, y1);
    Gun gun = gunFor(weapon);
    double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
    if (gun.pieces.empty() || length < 1) return;
    lay(c, gun, x0, y0, dx / length, dy / length, length);
}

void WeaponPainter::drawIcon(Canvas& c, const std::string& weapon) {
    int w = c.width(), h = c.height();
    if (weapon == "cane") {
        Canvas stick(w, h);
        cane(stick, 3, h / 3, w - 6, h / 3);
        stick.line(w - 6, h / 3, w - 3, h - 5, col("red"), 3);
        stick.line(w - 3, h - 5, w - 10, h - 3, col("white"), 3);
        stick.outline(Palette::outline());
        c.draw(stick, 0, 0);
        return;
    }
    Gun gun = gunFor(weapon);
    if (gun.pieces.empty()) return;
    double minA = 0, maxA = 1, minS = 0, maxS = 0;
    for (const Piece& piece : gun.pieces)
        for (const Point& p : piece.outline) {
            minA = std::min(minA, p.a), maxA = std::max(maxA, p.a);
            minS = std::min(minS, p.s), maxS = std::max(maxS, p.s);
        }
    // The largest size that leaves a point all round for the outline.
    double length = std::min((w - 3) / (maxA - minA), (h - 3) / (maxS - minS));
    double x0 = 1.5 - minA * length + ((w - 3) - (maxA - minA) * length) / 2;
    double y0 = 1.5 - minS * length + ((h - 3) - (maxS - minS) * length) / 2;
    Canvas art(w, h);
    lay(art, gun, x0, y0, 1, 0, length);
    art.outline(Palette::outline());
    c.draw(art, 0, 0);
}
