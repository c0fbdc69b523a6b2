/*
 * Draws one frame of a weapon effect, prop or vehicle onto the caller's canvas, choosing the
 * routine by the entry's art word and reading colours and variants from its key=value pairs. The
 * routines keep nothing between calls: a frame follows from its 0-based index and, where timing
 * matters, the entry's count. y grows upwards, so wheels sit at small y values. Later shapes cover
 * earlier ones, and a dark outline, where used, comes last so that it takes in the whole picture.
 */
#include "EffectPainter.h"

#include "TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

Rgba col(const std::string& name) {
    return Palette::get(name);
}

// t runs from 1/count to 1, so even the first frame shows something. The ball is at full radius
// from t = 0.625 and starts to fade after 0.6: with 10 frames, index 0 has 16% of the radius and
// the last frame passes 10 to multiplyAlpha.
void drawExplosion(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    double t = double(index + 1) / entry.count;
    int maxR = std::min(w, h) / 2 - 1;
    int r = std::max(1, int(maxR * std::min(1.0, t * 1.6)));
    // A spark is centred, while a blast starts at the bottom edge and its centre climbs with the
    // radius until it reaches mid-height.
    int cx = w / 2, cy = entry.get("shape") == "spark" ? h / 2 : std::min(h / 2, r + 1);
    int fade = t > 0.6 ? int((t - 0.6) / 0.4 * 90) : 0;
    // Four rays a quarter turn apart, turned 0.4 radian further each frame. The return skips the
    // fade below, because the rays fade through their own alpha: 255, 230, 205.
    if (entry.get("shape") == "spark") {
        int spread = std::min(maxR, 1 + index);
        for (int k = 0; k < 4; ++k) {
            double a = k * M_PI / 2 + index * 0.4;
            c.line(cx, cy, cx + int(std::cos(a) * spread), cy + int(std::sin(a) * spread),
                   col("yellow").withAlpha(uint8_t(255 - index * 25)));
        }
        c.disc(cx, cy, index == 0 ? 2 : 1, col("white"));
        return;
    }
    // Largest disc first, as it would hide a smaller one drawn before it. The hot layers drop out
    // as t grows: white at 0.4, yellow at 0.7.
    c.disc(cx, cy, r, col(t > 0.7 ? "darkgrey" : "red"));
    c.disc(cx, cy, std::max(1, r * 3 / 4), col(entry.get("color", "orange")));
    if (t < 0.7) c.disc(cx, cy, std::max(1, r / 2), col("yellow"));
    if (t < 0.4) c.disc(cx, cy, std::max(1, r / 4), col("white"));
    for (int k = 0; k < 5; ++k) {
        double a = k * 1.3 + index;
        c.disc(cx + int(std::cos(a) * r * 0.8), cy + int(std::sin(a) * r * 0.8), std::max(1, r / 4),
               col(t > 0.6 ? "grey" : "orange"));
    }
    if (fade) c.multiplyAlpha(100 - fade);
}

void drawBullet(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    Rgba body = col(entry.get("color", "yellow"));
    std::string shape = entry.get("shape");
    if (shape == "ball" || shape == "pellet") {
        c.disc(w / 2, h / 2, std::max(1, std::min(w, h) / 2), body);
        if (w >= 6) {
            c.set(w / 2 - 1, h / 2 + 1, body.lighter(50));
            c.outline(Palette::outline());
        }
    } else if (shape == "orb") {
        // Odd frames shrink the core and its pale halo by one pixel, so the orb pulses: a 12-pixel
        // box gives radius 5, then 4.
        int r = std::min(w, h) / 2 - 1 - (index % 2);
        c.disc(w / 2, h / 2, r + 1, col("white").withAlpha(120));
        c.disc(w / 2, h / 2, std::max(1, r), body);
        c.set(w / 2 - 1, h / 2 + 1, col("white"));
    } else if (shape == "rocket") {
        c.rect(2, h / 2 - 2, w - 6, 4, body);
        c.triangle(w - 4, h / 2 - 2, w - 4, h / 2 + 1, w - 1, h / 2, col("red"));
        c.rect(0, h / 2 - 1 - (index % 2), 3, 2 + (index % 2), col("yellow"));
    } else if (shape == "cleaver") {
        c.rect(0, h / 2 - 1, 4, 2, col("brown"));
        c.rect(4, 0, w - 4, h - 1, body);
        c.outline(Palette::outline());
    } else if (shape == "beam") {
        c.rect(0, 0, w, h, body);
        c.rect(0, h / 2, w, std::max(1, h / 4), col("white"));
    } else {
        c.rect(0, 0, w, h, body);
        c.rect(w - 2, 0, 2, h, col("white"));
    }
}

// The clamp on gap leaves at least one column: in an 8-pixel frame gap=2 draws 6 columns and
// gap=20 draws 1. It needs a width of at least 1, which the manifest's size check ensures.
void drawShell(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    // Icons laid edge to edge in a long clip need their own clear column to read as rounds.
    w -= std::clamp(entry.getInt("gap"), 0, w - 1);
    Rgba body = index == 0 ? col(entry.get("color", "gold")) : col("darkgrey");
    c.rect(0, 0, w, h - 2, body);
    c.rect(0, h - 2, w, 2, index == 0 ? body.lighter(40) : col("grey"));
    if (w > 3) c.rect(0, 0, w, 1, body.darker(30));
}

// Wood and cream label go down first, then the symbol for kind on top; an unknown or absent kind
// gets a question mark.
void drawCrate(Canvas& c, const FrameEntry& entry) {
    int w = c.width(), h = c.height();
    std::string kind = entry.get("kind");
    c.rect(0, 0, w, h - 1, col("brown"));
    c.rect(0, h - 3, w, 2, col("darkbrown"));
    c.rect(0, 1, w, 2, col("darkbrown"));
    c.rect(w / 2 - 7, 3, 14, h - 6, col("cream"));
    auto& text = TextRenderer::getInstance();
    if (kind == "health") {
        c.rect(w / 2 - 1, 5, 3, h - 10, col("red"));
        c.rect(w / 2 - 5, h / 2 - 1, 11, 3, col("red"));
    } else if (kind == "ammo") {
        for (int k = 0; k < 3; ++k)
            c.rect(w / 2 - 5 + k * 4, 5, 2, h - 10, col("gold"));
    } else if (kind == "pug") {
        c.disc(w / 2, h / 2, 5, col("sand"));
        c.rect(w / 2 - 2, h / 2 - 2, 5, 2, col("black"));
        c.set(w / 2 - 2, h / 2 + 1, col("black"));
        c.set(w / 2 + 2, h / 2 + 1, col("black"));
    } else if (kind == "glasses") {
        c.rect(w / 2 - 6, h / 2 - 1, 5, 4, col("black"));
        c.rect(w / 2 + 1, h / 2 - 1, 5, 4, col("black"));
        c.rect(w / 2 - 1, h / 2 + 1, 2, 1, col("black"));
    } else if (kind == "train") {
        c.rect(w / 2 - 6, h / 2 - 3, 10, 6, col("red"));
        c.rect(w / 2 + 2, h / 2 + 1, 3, 4, col("darkgrey"));
        c.disc(w / 2 - 4, h / 2 - 4, 1, col("black"));
        c.disc(w / 2 + 2, h / 2 - 4, 1, col("black"));
    } else {
        text.drawCentred(c, "?", w / 2 - 6, 3, 12, h - 6, col("darkbrown"), 12);
    }
    c.outline(Palette::outline());
}

void drawCar(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    Rgba body = col(entry.get("color", "red"));
    // Only an entry with a non-zero chase key bounces. The wheels leave bounce out, so the body
    // rocks while they stay on the road.
    int bounce = entry.getInt("chase") ? index % 2 : 0;
    c.rect(2, 6 + bounce, w - 4, h / 3, body);
    c.roundRect(w / 5, 6 + h / 3 + bounce, w * 3 / 5, h / 3, 3, body.darker(10));
    c.rect(w / 5 + 3, 8 + h / 3 + bounce, w * 3 / 5 - 6, h / 3 - 4, col("glass"));
    int wheel = std::max(3, h / 6);
    c.disc(w / 4, wheel, wheel, col("black"));
    c.disc(w * 3 / 4, wheel, wheel, col("black"));
    c.set(w / 4 + (index % 2), wheel, col("grey"));
    c.set(w * 3 / 4 + (index % 2), wheel, col("grey"));
    c.rect(1, 8 + bounce, 3, 3, col("yellow"));
    c.outline(Palette::outline());
}

// Cab, door and lettering stand at fixed pixel positions, so the frame must be well over 90 pixels
// wide: the lettering has w - 90 to fit in.
void drawVan(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    std::string part = entry.get("part");
    int bounce = index % 2;
    // The inside is a picture of its own, without wheels or outline. It shares the outside's
    // offset and bounce, so the two line up when one is laid over the other.
    if (part == "inside") {
        c.rect(4, 12 + bounce, w - 8, h - 20, col("darkgrey").darker(40));
        c.rect(10, 16 + bounce, 30, 30, col("black"));
        return;
    }
    Rgba body = col("darkgrey");
    c.rect(4, 12 + bounce, w - 8, h - 22, body);
    c.rect(0, 12 + bounce, 40, h - 34, body.lighter(10));
    c.rect(6, 40 + bounce, 28, 14, col("glass"));
    c.rect(44, 16 + bounce, 30, 34, Palette::transparent); // the open side door
    for (int y = 16; y < 50; ++y)
        for (int x = 44; x < 74; ++x)
            c.set(x, y + bounce, Palette::transparent);
    c.disc(24, 10, 9, col("black"));
    c.disc(w - 26, 10, 9, col("black"));
    TextRenderer::getInstance().drawCentred(c, "$$$", 80, 28 + bounce, w - 90, 16, col("yellow"),
                                            14);
    // Any part other than inside and outside counts as damaged, an absent one too: three
    // scratches, or six and a puff of smoke for damage2outside.
    if (part != "outside") {
        bool heavy = part == "damage2outside";
        for (int k = 0; k < (heavy ? 6 : 3); ++k)
            c.line(84 + k * 6, 20, 90 + k * 5, 40 + k % 3 * 3, col("black"), 2);
        if (heavy) c.disc(w - 20, h - 8, 6 + index % 2, col("grey").withAlpha(160));
    }
    c.outline(Palette::outline());
}

void drawDoor(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    // max keeps a one-frame door from dividing by zero; its t is then 0, or 1 for close, which is
    // where each pose starts.
    double t = double(index) / std::max(1, entry.count - 1);
    if (entry.get("pose") == "close") t = 1 - t;
    // The leaf slides right and keeps 6 columns in view when fully open. At w = 30 and t = 0.5,
    // open is 12 and the leaf covers the other 18.
    int open = int((w - 6) * t);
    c.rect(open, 2, w - open, h - 4, col("grey"));
    c.rect(open + 2, h / 2, w - open - 4 > 0 ? std::min(8, w - open - 4) : 0, 6, col("glass"));
    c.outline(Palette::outline());
}

void drawMoneyBag(Canvas& c, int index) {
    int w = c.width(), h = c.height();
    if (index == 0) {
        c.disc(w / 2, h / 2 - 2, w / 2 - 2, col("cream").darker(25));
        c.rect(w / 2 - 3, h - 6, 6, 4, col("cream").darker(35));
        TextRenderer::getInstance().drawCentred(c, "$", w / 2 - 4, 3, 8, 9, col("darkgreen"), 10);
    } else {
        // After frame 0 the bag is gone and six coins fly out, a sixth of a turn apart and 2
        // pixels further each frame: radius 6 at index 3.
        for (int k = 0; k < 6; ++k) {
            double a = k * M_PI / 3;
            int r = index * 2;
            c.disc(w / 2 + int(std::cos(a) * r), h / 2 + int(std::sin(a) * r), 2, col("gold"));
        }
    }
    c.outline(Palette::outline());
}

void drawTrain(Canvas& c, int index) {
    int w = c.width(), h = c.height();
    c.rect(8, 8, w - 50, h - 20, col("red"));
    c.rect(w - 44, 8, 36, h - 12, col("darkred"));
    c.rect(w - 40, h - 18, 20, 10, col("glass"));
    c.rect(w - 70, h - 12, 10, 10, col("black"));
    for (int k = 0; k < 5; ++k) {
        // Multiplying before dividing keeps the spacing even: for w = 240 the wheels stand at 18,
        // 58, 98, 138 and 178.
        int wx = 18 + k * (w - 40) / 5;
        c.disc(wx, 7, 6, col("black"));
        c.line(wx, 7, wx + int(std::cos(index * 0.7 + k) * 5),
               7 + int(std::sin(index * 0.7 + k) * 5), col("grey"));
    }
    c.triangle(w - 8, 8, w - 1, 8, w - 8, 20, col("steel"));
    c.disc(w - 65 - index * 3, h - 2 - index % 3, 3 + index % 2, col("white").withAlpha(200));
    TextRenderer::getInstance().drawCentred(c, "CHOO CHOO", 12, 14, w - 70, 14, col("yellow"), 12);
    c.outline(Palette::outline());
}

void drawSunglasses(Canvas& c, const FrameEntry& entry, int index) {
    int lx = 66, ly = 108;
    entry.getPair("lens", lx, ly);
    double t = double(index) / std::max(1, entry.count - 1);
    // The glasses start 8 pixels below the top and land at ly once t reaches about 0.77. On a
    // canvas 160 high with ly = 108, drop begins at 44 and is 15 at t = 0.5.
    int drop = int((1 - std::min(1.0, t * 1.3)) * (c.height() - ly - 8));
    int y = ly + drop;
    c.rect(lx - 12, y - 2, 10, 6, col("black"));
    c.rect(lx, y - 2, 10, 6, col("black"));
    c.rect(lx - 2, y + 1, 2, 2, col("black"));
    c.rect(lx - 11, y + 2, 3, 1, col("white"));
    c.rect(lx + 1, y + 2, 3, 1, col("white"));
    if (t > 0.75) {
        int s = (index % 2) ? 4 : 2;
        c.line(lx + 12, y + 6, lx + 12 + s, y + 6 + s, col("yellow"));
        c.line(lx - 14, y + 6, lx - 14 - s, y + 6 + s, col("yellow"));
    }
}

// Four short white ticks round an open centre, outlined dark so it reads on sky and street alike.
void drawCrosshair(Canvas& c) {
    int w = c.width(), h = c.height();
    // Ticks start one pixel in, which leaves room for the outline. In a 15-pixel square each is 4
    // long, so two pixels stay clear on either side of the red dot.
    int cx = w / 2, cy = h / 2, tick = std::max(2, w / 3 - 1);
    Rgba white = Palette::get("white");
    c.rect(cx, 1, 1, tick, white);
    c.rect(cx, h - 1 - tick, 1, tick, white);
    c.rect(1, cy, tick, 1, white);
    c.rect(w - 1 - tick, cy, tick, 1, white);
    c.set(cx, cy, Palette::get("red"));
    c.outline(Palette::outline());
}

} // namespace

// Returns false with nothing drawn when the art word is not one of these, which is how
// Painter::paint knows to draw its labelled card. A new kind needs its branch here.
bool EffectPainter::paint(const FrameEntry& entry, int index, Canvas& c) {
    const std::string& art = entry.art;
    if (art == "explosion")
        drawExplosion(c, entry, index);
    else if (art == "bullet")
        drawBullet(c, entry, index);
    else if (art == "crosshair")
        drawCrosshair(c);
    else if (art == "fill")
        c.fill(Palette::get(entry.get("color", "white")));
    else if (art == "shell")
        drawShell(c, entry, index);
    else if (art == "crate")
        drawCrate(c, entry);
    else if (art == "car")
        drawCar(c, entry, index);
    else if (art == "van")
        drawVan(c, entry, index);
    else if (art == "door")
        drawDoor(c, entry, index);
    else if (art == "moneybag")
        drawMoneyBag(c, index);
    else if (art == "train")
        drawTrain(c, index);
    else if (art == "sunglasses")
        drawSunglasses(c, entry, index);
    else
        return false;
    return true;
}
