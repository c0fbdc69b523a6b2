#include "WidgetPainter.h"

#include "CharacterPainter.h"
#include "TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

Rgba col(const std::string& name) {
    return Palette::get(name);
}

void words(Canvas& c, const std::string& text, int x, int y, int w, int h, Rgba colour,
           int maxSize = 16) {
    TextRenderer::getInstance().drawCentred(c, text, x, y, w, h, colour, maxSize);
}

// The gun shack: a stall on posts, its name on the sill, a dark back wall for the gun that hangs
// on it, a roof; under it, on the left, room for what stands in front, and a crate on the right.
void drawShack(Canvas& c, const std::string& text, int state) {
    int w = c.width(), h = c.height();
    const int sill = 35, sillH = 12, eaves = h - 22;
    Rgba wood = state == 1 ? col("brown").darker(20) : col("brown");
    c.rect(2, 0, 4, sill, col("darkbrown"));
    c.rect(w - 6, 0, 4, sill, col("darkbrown"));
    c.rect(44, 0, w - 52, 6, col("darkbrown"));
    c.rect(46, 5, w - 56, 1, col("brown"));
    c.rect(4, sill + sillH, w - 8, eaves - sill - sillH, col("brick"));
    c.rect(10, sill + sillH + 3, w - 20, eaves - sill - sillH - 5, col("darkbrown"));
    c.triangle(0, eaves, w - 1, eaves, w / 2, h - 1, wood);
    c.rect(0, eaves - 3, w, 4, wood.darker(20));
    c.roundRect(0, sill, w, sillH, 2, col("sand"));
    c.rect(2, sill + sillH - 2, w - 4, 1, col("sand").darker(20));
    TextRenderer::getInstance().drawCentred(c, text, 4, sill + 2, w - 8, sillH - 4,
                                            col("darkbrown"), 10);
    c.outline(Palette::outline());
}

// The ally store's sign: two photo slots down its left, where the hired allies' snapshots go,
// and its name beside them.
void drawAllySign(Canvas& c, const std::string& text, int state, bool locked) {
    int w = c.width(), h = c.height();
    Rgba board = state == 1 ? col("sand").darker(25) : col("sand");
    c.rect(w - 14, 0, 6, h / 3, col("darkbrown"));
    c.roundRect(0, 12, w, h - 12, 4, board);
    c.rect(4, 16, w - 8, 2, col("brown"));
    for (int y : {19, 66}) {
        c.roundRect(0, y, 34, 34, 3, col("cream"));
        c.rect(3, y + 3, 28, 28, col("stone"));
        TextRenderer::getInstance().drawCentred(c, y == 19 ? "LIGHT" : "HEAVY", 2, y + 12, 30, 9,
                                                col("cream"), 7);
    }
    // A locked sign keeps its name at the top, over the padlock.
    if (locked)
        TextRenderer::getInstance().drawCentred(c, text, 36, 56, w - 40, 32, col("darkbrown"), 12);
    else
        TextRenderer::getInstance().drawCentred(c, text, 36, 24, w - 40, h - 40, col("darkbrown"),
                                                14);
    c.outline(Palette::outline());
}

// A right-pointing triangle, the page arrows' face: mirrored, it points left as well.
void drawArrowFace(Canvas& c, int x, int y, int w, int h, Rgba ink) {
    int tip = x + w - 1, back = x + w / 4;
    c.triangle(back, y, back, y + h - 1, tip, y + (h - 1) / 2, ink);
    c.rect(x, y + h / 3, back - x + 1, h - 2 * (h / 3), ink);
}

void drawButton(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    bool alwaysDisabled = entry.getInt("disabled");
    int state = index % 3;
    std::string style = entry.get("style");
    if (style == "shack" || style == "allies") {
        Canvas art(w, h);
        bool locked = state == 2 && entry.getInt("lock");
        if (style == "shack")
            drawShack(art, entry.get("text"), state);
        else
            drawAllySign(art, entry.get("text"), state, locked);
        if (state == 2) art.tint({150, 150, 150, 255});
        c.draw(art, 0, 0);
        // A sign that cannot be used yet says so with a padlock.
        // On the shack's roof, clear of the gun on its wall.
        if (locked && style == "shack") WidgetPainter::drawPadlock(c, w / 2 - 10, h - 26, 20, 24);
        if (locked && style == "allies") WidgetPainter::drawPadlock(c, 48, 20, 28, 34);
        return;
    }
    // A go button is green, so that a slim one still stands out as the way on.
    Rgba up = style == "go" ? col("darkgreen") : col("darkblue");
    Rgba face = alwaysDisabled ? col("grey").darker(state * 10)
                : state == 0   ? up
                : state == 1   ? up.darker(35)
                               : col("grey");
    if (alwaysDisabled && state == 0) state = 2;
    Rgba rim = state == 2 ? col("lightgrey") : col("cyan");
    Rgba ink = state == 2 ? col("lightgrey") : col("white");
    if (style == "clear") {
        // A see-through button over list items: only a faint rim until it is pressed.
        c.roundRect(0, 0, w, h, 3, col("white").withAlpha(state == 1 ? 70 : 20 + 10 * state));
        c.roundRect(1, 1, w - 2, h - 2, 3, Palette::transparent);
        for (int y = 1; y < h - 1; ++y)
            for (int x = 1; x < w - 1; ++x)
                if (state != 1) c.set(x, y, Palette::transparent);
        return;
    }
    int shift = state == 1 ? 1 : 0;
    c.roundRect(0, 0, w, h, std::min(6, h / 3), Palette::outline());
    WidgetPainter::drawPanel(c, 1, 1 + (state == 1 ? 0 : 1), w - 2, h - 2 - (state == 1 ? 0 : 1),
                             face, rim);
    std::string who = entry.get("who");
    int textY = 2 - shift, textH = h - 4;
    if (!who.empty()) {
        Canvas face2(w - 6, h - 14);
        CharacterStyle style2 = CharacterStyle::forName(who);
        CharacterPainter::drawFigure(face2, style2, (w - 6) / 2, 0, h - 12, -1, 0, false, false);
        face2.outline(Palette::outline());
        if (state == 2) face2.tint({128, 128, 128, 255});
        c.draw(face2, 3, 11 - shift);
        textH = 9;
    }
    if (style == "arrow") {
        // Drawn rather than lettered: a glyph would not mirror into a left arrow.
        drawArrowFace(c, 5, 4 - shift + 1, w - 10, h - 8, ink);
        return;
    }
    if (style == "tab") {
        // Hangs from the panel above it: the top corners square, the rim open at the top.
        c.rect(0, h / 2, w, h - h / 2, Palette::outline());
        c.rect(1, h / 2, w - 2, h - h / 2, rim);
        c.rect(2, h / 2, w - 4, h - h / 2 - 1, face);
    }
    // Room kept free at the left for a control that lies over the button.
    int left = entry.getInt("textleft");
    words(c, entry.get("text"), 3 + left, textY, w - 6 - left, textH, ink, 14);
}

void drawBanner(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    bool alt = index % 2 == 1;
    // A banner with a band of its own is drawn in the band at the top of its picture only, and
    // keeps the band's lower half free for a line the game writes there.
    int band = entry.getInt("band", h);
    int y = h - band;
    c.roundRect(0, y, w, band, 6, Palette::outline());
    WidgetPainter::drawPanel(c, 1, y + 1, w - 2, band - 2, col("darkgrey").darker(40),
                             alt ? col("white") : col("yellow"));
    if (band == h)
        words(c, entry.get("text"), 6, 4, w - 12, h - 8, alt ? col("white") : col("yellow"), 18);
    else
        words(c, entry.get("text"), 6, h - 15, w - 12, 11, alt ? col("white") : col("yellow"), 11);
}

void drawHpBar(Canvas& c) {
    int w = c.width(), h = c.height();
    // The game lays the fill over (2, h - 9) to (2 + 129, h - 3), so that strip is the slot and
    // nothing else may be painted there: the fill would cover it.
    const int slotX = 2, slotY = h - 9, slotW = 129, slotH = 6;
    // Under the bar only the clip icons and the reserve count sit: a light see-through backing
    // keeps them readable without a dark block over the street.
    c.roundRect(0, 0, w, slotY - 2, 3, Palette::outline().withAlpha(90));
    c.roundRect(0, slotY - 3, w, h - slotY + 3, 2, Palette::outline());
    c.rect(slotX - 1, slotY + slotH, slotW + 2, 1, col("darkgrey"));
    c.rect(slotX, slotY, slotW, slotH, col("black"));
    // The caption hangs on a small tab below the left end of the slot, clear of the fill.
    // The tab reaches down to the top row of the tallest clip icon (12 points from 4 up).
    int tabY = 15, tabH = slotY - 3 - tabY + 1;
    c.roundRect(0, tabY, 18, tabH, 2, Palette::outline());
    words(c, "HP", 2, tabY, 14, tabH, col("white"), 8);
}

void drawMedal(Canvas& c, const FrameEntry& entry) {
    int w = c.width(), h = c.height();
    c.disc(w / 2, h / 2, std::min(w, h) / 2 - 1, col("gold"));
    c.disc(w / 2, h / 2, std::min(w, h) / 2 - 3, col("yellow"));
    words(c, entry.get("text"), 2, 3, w - 4, h - 6, col("darkbrown"), 10);
    c.outline(Palette::outline());
}

void drawStamp(Canvas& c, const FrameEntry& entry, int index, bool dropping) {
    int w = c.width(), h = c.height();
    Rgba ink = col(entry.get("color", "red"));
    if (dropping) {
        // The stamp comes down on the page, then its ink soaks in along its foot.
        double t = double(index) / std::max(1, entry.count - 1);
        double land = std::min(1.0, t * 1.6);
        int sw = w - 8, sh = h - 20, x = 4;
        int y = (h - sh) / 2 + int(std::lround((1 - land) * 20));
        c.roundRect(x, y, sw, sh, 4, ink.withAlpha(land < 1 ? 140 : 230));
        c.roundRect(x + 3, y + 3, sw - 6, sh - 6, 3, col("white").withAlpha(200));
        words(c, entry.get("text"), x + 4, y + 4, sw - 8, sh - 8, ink, 20);
        if (land >= 1) c.rect(x + 3, y + 3, (sw - 6) * (index + 1) / entry.count, 2, ink);
        return;
    }
    // A stamp that must leave room for what the page shows beside it is inked in the part of its
    // picture from `inset` on.
    int x = 0, y = 0;
    entry.getPair("inset", x, y);
    c.roundRect(x, y, w - x, h - y, 3, ink);
    c.roundRect(x + 2, y + 2, w - x - 4, h - y - 4, 2, col("white"));
    words(c, entry.get("text"), x + 3, y + 3, w - x - 6, h - y - 6, ink, 14);
}

void drawSign(Canvas& c, const FrameEntry& entry, int index, bool dropping) {
    int w = c.width(), h = c.height();
    int drop = 0;
    if (dropping) {
        double t = double(index) / std::max(1, entry.count - 1);
        drop = int(std::lround(h * (1 - t) * (1 - t)));
    }
    bool pressed = entry.getInt("pressed");
    Canvas sign(w, h);
    if (entry.get("style") == "shack" || entry.get("style") == "allies") {
        FrameEntry button = entry;
        button.keys["disabled"] = "0";
        Canvas hut(w, h);
        drawButton(hut, button, 0);
        sign.draw(hut, 0, 0);
    } else {
        sign.rect(w / 2 - 3, 0, 6, h / 2, col("darkbrown"));
        sign.roundRect(4, h / 3, w - 8, h / 2, 4, pressed ? col("sand").darker(25) : col("sand"));
        sign.rect(8, h / 3 + 3, w - 16, 2, col("brown"));
        words(sign, entry.get("text"), 8, h / 3 + 6, w - 16, h / 2 - 12, col("darkbrown"), 18);
        sign.outline(Palette::outline());
    }
    c.draw(sign, 0, drop);
    if (dropping && index < entry.count - 1) c.rect(0, 0, w, 2, col("white").withAlpha(80));
}

// A white-gloved hand pointing down at what to tap, outlined so it never reads as part of the cat
// or Tom under it; on the second frame it presses and a yellow ring shows the tap.
void drawTap(Canvas& c, int index) {
    int w = c.width();
    bool press = index % 2 == 1;
    int lift = press ? 0 : 2;
    int left = w / 2 - 4;
    Rgba glove = col("white"), crease = col("lightgrey");
    c.rect(left + 1, 2 + lift, 3, 8, glove);     // the pointing finger
    c.roundRect(left, 9 + lift, 9, 5, 2, glove); // the palm and curled fingers
    c.rect(left + 4, 10 + lift, 1, 3, crease);   // creases between them
    c.rect(left + 6, 10 + lift, 1, 3, crease);
    c.rect(left + 1, 14 + lift, 7, 2, col("blue")); // the cuff
    c.outline(Palette::outline());
    if (press) {
        c.set(left + 2, 0, col("yellow"));
        c.set(left - 1, 1, col("yellow"));
        c.set(left + 5, 1, col("yellow"));
    }
}

} // namespace

void WidgetPainter::drawPadlock(Canvas& c, int x, int y, int w, int h) {
    Canvas lock(w, h);
    Rgba gold = col("gold");
    lock.line(w / 2 - 5, h / 2, w / 2 - 5, h - 4, gold, 3);
    lock.line(w / 2 + 5, h / 2, w / 2 + 5, h - 4, gold, 3);
    lock.line(w / 2 - 5, h - 3, w / 2 + 5, h - 3, gold, 3);
    lock.rect(3, 2, w - 6, h / 2, gold);
    lock.rect(w / 2 - 1, 5, 3, 5, col("darkbrown"));
    lock.outline(Palette::outline());
    c.draw(lock, x, y);
}

void WidgetPainter::drawPanel(Canvas& c, int x, int y, int w, int h, Rgba fill, Rgba rim) {
    int r = std::min(6, std::min(w, h) / 3);
    c.roundRect(x, y, w, h, r, rim);
    c.roundRect(x + 1, y + 1, w - 2, h - 2, std::max(0, r - 1), fill);
    c.rect(x + r, y + h - 3, w - 2 * r, 1, fill.lighter(25));
}

bool WidgetPainter::paint(const FrameEntry& entry, int index, Canvas& c) {
    const std::string& art = entry.art;
    int w = c.width(), h = c.height();
    if (art == "button") {
        drawButton(c, entry, index);
    } else if (art == "banner") {
        drawBanner(c, entry, index);
    } else if (art == "panel" && entry.get("style") == "survival") {
        // The survival hub's panel is a rim with the room inside left open for the achievement
        // drum and the back button, which sit behind it; the difficulty names stand over the
        // slider's three stops.
        WidgetPainter::drawPanel(c, 0, 0, w, h, Palette::transparent, col("lightgrey"));
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
                c.set(x, y, Palette::transparent);
        c.rect(108, 36, 158, 2, col("grey"));
        const char* stops[] = {"EASY", "MEDIUM", "HARD"};
        for (int i = 0; i < 3; ++i)
            words(c, stops[i], 108 + 79 * i - 24, 44, 48, 9, col("white"), 9);
    } else if (art == "panel" && entry.get("style") == "midwave") {
        // What each of the three slots is for, under it (the slots' places are the screen's).
        drawPanel(c, 0, 0, w, h, col("outline").withAlpha(235), col("lightgrey"));
        const std::pair<int, const char*> slots[] = {
            {14, "LIGHT ALLY"}, {112, "GUN SHACK"}, {205, "HEAVY ALLY"}};
        for (const auto& [x, caption] : slots)
            words(c, caption, x, 39, 78, 9, col("cyan"), 9);
    } else if (art == "panel" && entry.get("style") == "console") {
        // The stat bars' captions, left of where the shack lays the three bars.
        drawPanel(c, 0, 0, w, h, col("outline").withAlpha(235), col("lightgrey"));
        const std::pair<int, const char*> bars[] = {{38, "POWER"}, {23, "MAGAZINE"}, {8, "RELOAD"}};
        for (const auto& [y, caption] : bars) {
            words(c, caption, 46, y, 76, 8, col("lightgrey"), 9);
            c.rect(125, y, 99, 8, col("black"));
        }
    } else if (art == "panel" && entry.get("style") == "question") {
        // Its yes and no buttons stand low in its two ends; the question fills the gap between
        // them, below the strip the wipe button above keeps covered.
        drawPanel(c, 0, 0, w, h, col("darkred"), col("lightgrey"));
        words(c, entry.get("text"), w / 2 - 23, 3, 46, h - 8, col("white"), 9);
    } else if (art == "panel" && entry.get("style") == "score") {
        // The distance is written on the dark lower part, over whatever the street shows.
        drawPanel(c, 0, 0, w, h, col("outline").withAlpha(225), col("lightgrey"));
        c.rect(3, h - 16, w - 6, 1, col("grey"));
        words(c, entry.get("text"), 4, h - 14, w - 8, 11, col("white"), 11);
    } else if (art == "panel") {
        Rgba fill = col(entry.get("color", "outline")).withAlpha(235);
        drawPanel(c, 0, 0, w, h, fill, col("lightgrey"));
        std::string text = entry.get("text");
        if (!text.empty() && h >= 40) {
            // A screen's title: small and well inside the rim, with a clear band between the
            // letters and the top edge, above what the screen lays out.
            words(c, text, 8, h - 16, w - 16, 11, col("white"), 11);
        } else if (!text.empty()) {
            int th = std::min(16, h - 4);
            words(c, text, 4, h - th - 2, w - 8, th, col("white"), 14);
        }
    } else if (art == "title") {
        // A pale second rim keeps red words readable on a red or dark panel.
        words(c, entry.get("text"), 2, 2, w - 4, h - 4, col("red"), 24);
        c.outline(Palette::outline());
        c.outline(col("cream"));
    } else if (art == "logo") {
        c.triangle(w / 2 - 46, h - 22, w / 2 - 30, h - 22, w / 2 - 40, h - 4, col("orange"));
        c.triangle(w / 2 + 30, h - 22, w / 2 + 46, h - 22, w / 2 + 40, h - 4, col("orange"));
        words(c, entry.get("text"), 4, 4, w - 8, h - 14, col("orange"), 40);
        c.outline(Palette::outline());
        c.outline(col("yellow"));
    } else if (art == "bar") {
        c.roundRect(0, 0, w, h, 3, Palette::outline());
        c.rect(1, 2, w - 2, 7, col("black"));
        words(c, entry.get("text"), 2, 0, 30, h, col("white"), 8);
    } else if (art == "hpbar") {
        drawHpBar(c);
    } else if (art == "medal") {
        drawMedal(c, entry);
    } else if (art == "plate") {
        c.roundRect(0, 0, w, h, 4, col("gold"));
        c.roundRect(2, 2, w - 4, h - 4, 3, col("cream"));
        words(c, entry.get("text"), 4, 3, w - 8, h - 6, col("darkbrown"), 14);
    } else if (art == "stamp" || art == "stampdrop") {
        drawStamp(c, entry, index, art == "stampdrop");
    } else if (art == "badge") {
        Rgba face = index % 2 ? col("yellow") : col("red");
        c.roundRect(0, 0, w, h, 4, face);
        words(c, entry.get("text"), 1, 1, w - 2, h - 2, index % 2 ? col("red") : col("white"), 10);
        c.outline(Palette::outline());
    } else if (art == "sign" || art == "signdrop") {
        drawSign(c, entry, index, art == "signdrop");
    } else if (art == "tap") {
        drawTap(c, index);
    } else if (art == "knob") {
        // A flat handle: it stays clear of the words just above its bar.
        c.roundRect(1, 1, w - 2, h - 2, std::min(w, h) / 2, col("orange"));
        c.rect(2, h - 3, w - 5, 1, col("yellow"));
        c.outline(Palette::outline());
    } else if (art == "arrows") {
        for (int k = 0; k < 3; ++k) {
            int y = 4 + ((k * 12 + index * 2) % (h - 6));
            c.triangle(3, y, w - 3, y, w / 2, y + 6, col(k == index % 3 ? "yellow" : "orange"));
        }
    } else if (art == "lights") {
        for (int x = 2; x < w - 2; x += 8)
            c.disc(x + 2, h / 2, 2, index ? col("yellow") : col("darkgrey"));
    } else if (art == "drum") {
        drawPanel(c, 0, 0, w, h, col("outline").withAlpha(230), col("lightgrey"));
        for (int y = 4 + index * 3; y < h - 4; y += 9)
            c.rect(4, y, w - 8, 1, col("darkgrey"));
    } else if (art == "listitem") {
        int shade = 100 - std::abs(index - 2) * 25;
        drawPanel(c, 0, 0, w, h, col("darkblue").darker(100 - shade), col("steel"));
    } else if (art == "glint") {
        int x = (index * w) / std::max(1, entry.count);
        c.roundRect(0, 0, w, h, 4, col("white").withAlpha(16));
        if (index > 0) c.line(x, 0, x + h / 2, h - 1, col("white").withAlpha(170), 3);
    } else if (art == "outline") {
        Rgba rim = index % 2 ? col("yellow") : col("white");
        c.roundRect(0, 0, w, h, 4, rim);
        c.roundRect(2, 2, w - 4, h - 4, 3, Palette::transparent);
        for (int y = 2; y < h - 2; ++y)
            for (int x = 2; x < w - 2; ++x)
                c.set(x, y, Palette::transparent);
    } else if (art == "arrow") {
        int push = index % 2 ? 3 : 0;
        c.rect(2 + push, h / 2 - 3, w / 2, 6, col("yellow"));
        c.triangle(w / 2 + push, 1, w / 2 + push, h - 2, w - 2, h / 2, col("yellow"));
        words(c, "GO", 2 + push, h / 2 - 3, w / 2, 6, col("darkbrown"), 6);
        c.outline(Palette::outline());
    } else if (art == "disc") {
        c.disc(w / 2, h / 2, w / 2 - 1, col(entry.get("color", "white")));
        c.outline(Palette::outline());
    } else if (art == "padlock") {
        drawPadlock(c, 0, 0, w, h);
    } else if (art == "pencil") {
        double t = double(index) / std::max(1, entry.count - 1);
        Canvas p(w, h);
        p.rect(6, 3, w - 12, 4, col("yellow"));
        p.triangle(w - 6, 2, w - 6, 7, w - 1, 5, col("cream"));
        p.rect(2, 3, 4, 4, col("pink"));
        p.outline(Palette::outline());
        c.draw(p, int((1 - t) * -(w - 6)), 0);
    } else {
        return false;
    }
    return true;
}
