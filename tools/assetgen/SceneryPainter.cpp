/*
 * Paints scenery frames in code: the art key picks a painter, the style sets the base look, and
 * fragments of the frame's name add details such as doors or posters. Painters work back to front,
 * later shapes covering earlier ones, with y = 0 at the bottom edge. Variation comes from a hash
 * of the name, while the frame index drives lights and other animated parts. An optional sky is
 * slipped in behind the finished picture, so outdoor painters can leave areas open for it.
 */
#include "SceneryPainter.h"

#include "CreaturePainter.h"
#include "Painter.h"
#include "TextRenderer.h"
#include "WidgetPainter.h"

#include <algorithm>
#include <cmath>

namespace {

Rgba col(const std::string& name) {
    return Palette::get(name);
}

bool has(const std::string& name, const char* part) {
    return name.find(part) != std::string::npos;
}

void words(Canvas& c, const std::string& text, int x, int y, int w, int h, Rgba ink,
           int size = 12) {
    TextRenderer::getInstance().drawCentred(c, text, x, y, w, h, ink, size);
}

// A sky is banded by height on the screen, not within the picture, so neighbouring pieces of a
// wave that sit at different heights still join: `top` is the picture's top edge above the
// bottom of the screen.
struct SkyTones {
    const char* name;
    Rgba horizon, zenith;
};

// Blends channel by channel with b's share in percent, rounding down: grey with 40 percent sand
// has red (128 * 60 + 170 * 40) / 100 = 144. The result is opaque whatever alpha went in.
Rgba mix(Rgba a, Rgba b, int percentOfB) {
    auto m = [percentOfB](uint8_t x, uint8_t y) {
        return uint8_t((x * (100 - percentOfB) + y * percentOfB) / 100);
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), 255};
}

// Gives the sky colour for one screen row. The tones are built on the first call and not at
// program start, when the palette's table in another source file might not exist yet.
Rgba skyAt(const std::string& sky, int screenY) {
    // Kept pale and grey so the warm cats and the white HUD stay the brightest things on screen.
    static const SkyTones tones[] = {
        {"day", col("sky").lighter(30), col("sky").darker(5)},
        {"dusk", mix(col("plum"), col("sand"), 45), col("slate").darker(30)},
        {"smoke", mix(col("grey"), col("sand"), 40), col("darkgrey")},
    };
    constexpr int horizonY = 80, zenithY = 200, bands = 6;
    for (const SkyTones& t : tones) {
        if (sky != t.name) continue;
        // Heights 80 to 200 split into six bands of 20 pixels, and the clamp keeps rows outside on
        // the end colours. Row 130 gives 50 * 6 / 120 = band 2, mixed with 2 * 100 / 5 = 40
        // percent zenith. Dividing by bands - 1 lets the top band reach the full zenith colour.
        int band = std::clamp((screenY - horizonY) * bands / (zenithY - horizonY), 0, bands - 1);
        return mix(t.horizon, t.zenith, band * 100 / (bands - 1));
    }
    return Palette::get(""); // an unknown sky shows as the palette's typo colour
}

// Lays the sky behind whatever the piece left transparent or see-through.
void putSkyBehind(Canvas& c, const std::string& sky, int top) {
    int w = c.width(), h = c.height();
    Canvas behind(w, h);
    // Row 0 of a picture 100 high with top 160 lies at screen height 60, so pieces that cover the
    // same height get the same band there.
    for (int y = 0; y < h; ++y)
        behind.rect(0, y, w, 1, skyAt(sky, top - h + y));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            behind.blend(x, y, c.at(x, y));
    c = behind;
}

// The frame reaches one pixel beyond the given box on each side, so callers must leave room for
// it. The cross bars come last because the pane would cover them.
void windowAt(Canvas& c, int x, int y, int w, int h, bool lit) {
    c.rect(x - 1, y - 1, w + 2, h + 2, col("outline"));
    c.rect(x, y, w, h, lit ? col("yellow").darker(20) : col("glass").darker(10));
    c.rect(x + w / 2, y, 1, h, col("outline"));
    c.rect(x, y + h / 2, w, 1, col("outline"));
}

// The outline runs up both sides and over the top but not underneath, so y is the threshold.
void doorAt(Canvas& c, int x, int y, int w, int h, Rgba colour) {
    c.rect(x - 1, y, w + 2, h + 1, col("outline"));
    c.rect(x, y, w, h, colour);
    c.set(x + w - 3, y + h / 2, col("gold"));
}

// Signs and posters the pieces are named after.
std::string posterOf(const std::string& name) {
    static const char* posters[] = {"Zestorama",  "HobartQuillsby", "BigDaddy",  "PapersPlease",
                                    "Kerbal",     "MrsJohnson",     "Glimworks", "Pippet",
                                    "PacificRim", "BluePirateGem",  "Fallout",   "Metro2033",
                                    "Quillon",    "UTube",          "Cats"};
    // The first entry found in the name wins, so list order decides when a name holds two of them.
    // An empty result means no poster, which both callers test before painting the band.
    for (const char* p : posters)
        if (has(name, p)) return p;
    return "";
}

// Lays down wall, roof, windows, then shopfront or door, then corner shade and poster, each
// covering what lies beneath. Parks and garages return early with their own picture. Choices hang
// on the name's hash and not on index, so all frames of one piece look alike.
void drawStreetFront(Canvas& c, const std::string& name, const std::string& style, int index) {
    int w = c.width(), h = c.height();
    unsigned seed = Painter::hashOf(name);
    // Brick is what houses and ordinary terraces keep; the tests below overwrite it by style.
    // Taking the remainder of the hash ties the choice of wall to the name.
    Rgba wall = col("brick");
    if (style == "terrace" && has(name, "white")) wall = col("stone");
    if (style == "townhouse") wall = (seed % 2) ? col("sand") : col("stone");
    if (style == "shop" || style == "pub") wall = (seed % 3 == 0) ? col("moss") : col("stone");
    if (style == "industry") wall = col("slate");
    if (style == "garage" || style == "carpark") wall = col("stone").darker(10);
    if (style == "chinatown") wall = col("darkred").darker(10);
    if (style == "cinema") wall = col("plum");
    int roofH = std::min(18, h / 6);
    c.rect(0, 0, w, h - roofH, wall);
    // Roof and chimney.
    Rgba roof = col("slate").darker(15);
    if (style == "house" || style == "terrace") {
        // Neighbouring pieces overlap, so the roof runs the full width: a gable would leave
        // notches of sky between them.
        c.rect(0, h - roofH, w, roofH, roof);
        for (int y = h - roofH + 3; y < h; y += 4)
            c.rect(0, y, w, 1, roof.darker(20));
        c.rect(0, h - roofH, w, 2, roof.lighter(20));
        c.rect(w / 4, h - roofH, 6, roofH - 2, col("brick").darker(20));
    } else {
        c.rect(0, h - roofH, w, 4, roof);
    }
    // Takes off the roof and 40 pixels for the ground floor, then counts storeys of 28: a front
    // 160 high gives (160 - 18 - 40) / 28 = 3. Low fronts still get one row.
    int floors = std::max(1, (h - roofH - 40) / 28);
    int groundY = 22;
    if (style == "park") {
        // Drops the wall and roof painted above, since a park has only sky behind its trees.
        c.fill(Palette::transparent);
        c.rect(0, 0, w, 32, col("moss").darker(15)); // the lawn up to the railings
        // One tree more than w / 50 keeps the right end from standing bare: at w = 130 the trees
        // start from 20, 70 and 120, all shifted by the hash. The railings are painted after them
        // and so stand in front.
        for (int t = 0; t < w / 50 + 1; ++t) {
            int tx = 20 + t * 50 + int(seed % 17);
            c.rect(tx - 2, 10, 5, h / 3, col("brown"));
            c.disc(tx, h / 3 + 14, 18, col("moss"));
            c.disc(tx - 8, h / 3 + 6, 10, col("moss").darker(10));
        }
        for (int x = 0; x < w; x += 6)
            c.rect(x, 10, 2, 24, col("darkgrey"));
        c.rect(0, 30, w, 2, col("darkgrey"));
        if (has(name, "Gate")) {
            c.rect(w / 2 - 20, 10, 40, 34, col("darkgrey").darker(20));
            words(c, "PARK", w / 2 - 18, 33, 36, 10, col("white"), 9);
        }
        return;
    }
    if (style == "garage" || style == "carpark") {
        // A door is drawn only when its full width fits: w = 100 takes doors at 8 and 56, the
        // second ending at 96.
        for (int x = 8; x + 40 < w; x += 48) {
            c.rect(x, 14, 40, 34, col("grey"));
            for (int y = 18; y < 46; y += 5)
                c.rect(x, y, 40, 1, col("darkgrey"));
        }
        if (style == "carpark") {
            for (int y = 60; y + 10 < h - roofH; y += 36)
                c.rect(0, y, w, 6, col("stone"));
            words(c, "CAR PARK", w / 2 - 40, h - roofH - 24, 80, 14, col("white"), 12);
        }
        return;
    }
    // The lowest row starts at 52, just above the shop awning. Within a row x moves in steps of
    // 30, which leaves the remainder by five alone, so a storey is lit or dark as a whole.
    for (int f = 0; f < floors; ++f) {
        int y = groundY + 30 + f * 28;
        for (int x = 10 + int(seed % 7); x + 14 < w - 4; x += 30)
            windowAt(c, x, y, 14, 16, (seed + f + x) % 5 == 0);
    }
    if (style == "industry") {
        c.rect(w - 30, h - roofH, 12, roofH - 1, col("darkgrey"));
        if (has(name, "Canal")) c.rect(0, 0, w, 20, col("blue").darker(40));
    }
    // For these styles glass, awning and sign take the place of the door. The sign overlaps the
    // lowest window row and must be painted after it to stay readable.
    if (style == "shop" || style == "pub" || style == "cinema" || style == "chinatown") {
        c.rect(6, groundY - 4, w - 12, 26, col("glass"));
        c.rect(4, groundY + 22, w - 8, 6,
               (seed % 2) ? col("red").darker(35) : col("teal").darker(20));
        std::string sign = style == "pub"         ? "PUB"
                           : style == "cinema"    ? "CINEMA"
                           : style == "chinatown" ? "NOODLES"
                                                  : "SHOP";
        c.rect(w / 2 - 26, groundY + 30, 52, 12, col("outline"));
        words(c, sign, w / 2 - 24, groundY + 31, 48, 10, col("yellow"), 10);
        if (style == "chinatown")
            for (int x = 16; x < w; x += 40)
                c.disc(x, h - roofH - 10, 5, col("red"));
    } else {
        doorAt(c, w / 2 - 8, groundY - 14, 16, 30, (seed % 2) ? col("darkblue") : col("darkred"));
    }
    if (has(name, "Corner")) c.rect(w - 8, 0, 8, h - roofH, wall.darker(25));
    std::string poster = posterOf(name);
    if (!poster.empty()) {
        c.rect(8, h - roofH - 26, w - 16, 14, col("cream"));
        words(c, poster, 10, h - roofH - 25, w - 20, 12, col("darkbrown"), 10);
    }
    (void)index;
}

// Building styles that paint does not handle as outdoor pieces end up here, and one without a wall
// colour below gets plain stone. Wall, skirting and ceiling come first, then the style's details,
// then the poster over them. Index matters only to the ship rooms, for their lights and blinking
// cats.
void drawInterior(Canvas& c, const std::string& name, const std::string& style, int index) {
    int w = c.width(), h = c.height();
    unsigned seed = Painter::hashOf(name);
    Rgba wall = col("stone");
    if (style == "platform") wall = col("cream").darker(15);
    if (style == "tunnel") wall = col("asphalt");
    if (style == "museum") wall = col("plum");
    if (style == "lobby") wall = col("sand");
    if (style == "office") wall = col("slate").lighter(20);
    if (style == "lab") wall = col("lightgrey").darker(10);
    if (style == "ceo") wall = col("brown").darker(15);
    // The ship styles are listed here and again where plates and lights are drawn, so a new one
    // belongs in both tests.
    if (style == "hangar" || style == "shipdeck" || style == "engine" || style == "catlab" ||
        style == "meko")
        wall = col("hull");
    c.rect(0, 0, w, h, wall);
    c.rect(0, 0, w, 10, wall.darker(25)); // skirting where the floor meets the wall
    c.rect(0, h - 8, w, 8, wall.darker(20));
    if (style == "platform" || style == "lab") {
        for (int y = 12; y < h - 8; y += 8)
            c.rect(0, y, w, 1, wall.darker(10));
        for (int x = 0; x < w; x += 12)
            c.rect(x, 12, 1, h - 20, wall.darker(10));
    }
    if (style == "tunnel") {
        // The centre sits 10 pixels up, so the upper half of the ellipse forms the arch, with its
        // crown 20 pixels below the top edge. The lamps hang at that height and are painted
        // afterwards, or the black would swallow them.
        c.ellipse(w / 2, 10, w / 2 - 4, h - 30, col("black"));
        for (int x = 10; x < w; x += 30)
            c.disc(x, h - 20, 3, col("yellow").darker(20));
    }
    if (style == "hangar" || style == "shipdeck" || style == "engine" || style == "catlab" ||
        style == "meko") {
        for (int x = 0; x < w; x += 26)
            c.rect(x, 10, 1, h - 18, wall.darker(30));
        for (int y = 20; y < h; y += 30)
            for (int x = 6; x < w; x += 26)
                c.set(x, y, wall.lighter(40));
        // One light per 40 pixels, at least one: w = 120 puts three at 12, 52 and 92. Each frame
        // shifts the colours by one place, so the lights repeat after three frames and loop evenly
        // when the frame count is a multiple of three.
        int lights = std::max(1, w / 40);
        static const char* blink[] = {"red", "darkred", "orange"};
        for (int l = 0; l < lights; ++l)
            c.disc(12 + l * 40, h - 18, 3, col(blink[(index + l) % 3]));
        if (style == "catlab" || has(name, "Science") || has(name, "Chamber") || has(name, "Bay")) {
            // The cat goes in after the tank so that the cyan does not cover it. At w = 120 two
            // tanks fit, at 14 and 64.
            for (int x = 14; x + 30 < w; x += 50) {
                c.roundRect(x, 16, 30, h - 40, 8, col("cyan").withAlpha(120));
                CreaturePainter::drawCat(c, x + 4, 20, 22, 20, col("orange"), -1, false, true);
            }
        }
        if (has(name, "catwall")) {
            for (int x = 6; x + 20 < w; x += 28)
                for (int y = 24; y + 20 < h - 10; y += 26) {
                    c.rect(x, y, 20, 18, col("darkgrey"));
                    // Each cell lights in one frame out of eight, at a moment set by its place:
                    // the cell at 6, 24 gives 15 and lights at index 1, its right neighbour gives
                    // 29 and lights at index 3. This bool hides the colour table of the same name
                    // inside the loop.
                    bool blink = ((x + y) / 2 + index) % 8 == 0;
                    CreaturePainter::drawCat(c, x + 2, y + 2, 16, 14,
                                             blink ? col("yellow") : col("orange"), -1, false,
                                             false);
                }
        }
        if (has(name, "Window")) {
            // Space outside the cat ship, stars drifting past.
            c.rect(4, h / 3, w - 8, h / 3, col("black"));
            // Steps of 37 and 23 scatter the stars without a random source. The max calls keep the
            // divisors above zero in pictures too small for the margins.
            for (int k = 0; k < w / 12; ++k)
                c.set(8 + (k * 37 + int(seed % 11)) % std::max(1, w - 16),
                      h / 3 + 3 + (k * 23) % std::max(1, h / 3 - 6), col("white"));
        }
        if (has(name, "DoorClosed") || has(name, "DoorOpen")) {
            // The door is at most 40 by 60 and centred: w = 60 gives dw = 40 and dx = 10. Its
            // lighter frame goes down first and shows three pixels at the sides and top.
            int dw = std::min(w - 8, 40), dx = (w - dw) / 2, dh = std::min(h - 30, 60);
            c.rect(dx - 3, 10, dw + 6, dh + 3, wall.lighter(25));
            if (has(name, "DoorOpen")) {
                c.rect(dx, 10, dw, dh, col("black"));
            } else {
                c.rect(dx, 10, dw, dh, wall.darker(20));
                for (int x = dx; x < dx + dw; x += 6)
                    c.rect(x, 10 + dh - 6, 3, 5, col("yellow").darker(10));
                c.rect(dx + dw / 2, 10, 1, dh - 6, col("outline"));
            }
        } else if (has(name, "WallB") || has(name, "WallIndent")) {
            for (int y = h / 2; y < h / 2 + 16; y += 4)
                c.rect(w / 4, y, w / 2, 2, wall.darker(40));
        } else if (has(name, "WallC")) {
            c.disc(w / 2, h / 2 + 6, 10, wall.lighter(25));
            c.disc(w / 2, h / 2 + 6, 7, col("black"));
            c.set(w / 2 + 2, h / 2 + 8, col("white"));
        } else if (has(name, "WallD")) {
            // One of the three keys is bright in each frame, moving right as index grows and
            // starting over after the third.
            c.rect(w / 4, 20, w / 2, 24, col("darkgrey"));
            for (int k = 0; k < 3; ++k)
                c.rect(w / 4 + 4 + k * 8, 36, 5, 4, col(k == index % 3 ? "cyan" : "teal"));
        }
        if (style == "hangar" || style == "shipdeck") {
            // The ship's paw emblem.
            int ex = w / 2, ey = h - 34;
            c.disc(ex, ey, 4, col("darkorange").darker(20));
            for (int t = -1; t <= 1; ++t)
                c.disc(ex + t * 4, ey + 5, 1, col("darkorange").darker(20));
        }
        if (has(name, "BossRoom")) {
            c.rect(w / 3, 10, w / 3, h * 2 / 3, col("darkred"));
            CreaturePainter::drawCat(c, w / 2 - 20, h / 2 - 10, 40, 30, col("black"), -1, true,
                                     false);
        }
        if (has(name, "Dock")) c.rect(0, 10, w, h / 2, col("black").withAlpha(200));
    }
    if (style == "museum") {
        // BigDaddy counts as a display here and is also in the poster list, so such a piece gets
        // both the cats and a poster band.
        bool display = has(name, "Display") || has(name, "BigDaddy");
        for (int x = 14; x + 30 < w; x += 50) {
            c.rect(x - 2, h / 2 - 2, 34, 28, col("gold"));
            c.rect(x, h / 2, 30, 24, display ? col("cream") : col("sky"));
            if (display)
                CreaturePainter::drawCat(c, x + 4, h / 2 + 2, 22, 18, col("orange"), -1, false,
                                         true);
        }
        if (has(name, "Arch")) c.ellipse(w / 2, 10, w / 3, h / 2, wall.darker(35));
        if (has(name, "Staircase"))
            for (int s = 0; s < 8; ++s)
                c.rect(w / 3 + s * 10, 10 + s * 8, 40, 8, col("stone"));
    }
    if (style == "lobby" || style == "office" || style == "ceo") {
        // Lift is tested before Door, so a name holding both gets the lift. The outlines of its
        // two leaves meet at w / 2 and form a seam two pixels wide.
        if (has(name, "Lift")) {
            doorAt(c, w / 2 - 18, 10, 17, 44, col("steel"));
            doorAt(c, w / 2 + 1, 10, 17, 44, col("steel"));
        } else if (has(name, "Door")) {
            doorAt(c, w / 2 - 12, 10, 24, 44, col("darkbrown"));
        } else if (has(name, "Bookshelf")) {
            // The remainder makes each third book green: x = 10 gives 2 and red, x = 15 gives 0
            // and green.
            for (int y = 14; y < 60; y += 14)
                for (int x = 10; x < w - 10; x += 5)
                    c.rect(x, y, 4, 11, Palette::get((x / 5) % 3 ? "darkred" : "darkgreen"));
        } else if (has(name, "Cubicle") || has(name, "Desk") || has(name, "Reception")) {
            c.rect(6, 10, w - 12, 20, col("grey"));
            for (int x = 12; x + 14 < w; x += 40)
                c.rect(x, 30, 14, 10, col("darkgrey"));
        } else if (has(name, "Chairs")) {
            for (int x = 10; x + 14 < w; x += 22)
                c.rect(x, 10, 14, 14, col("darkred"));
        } else if (has(name, "WaterCooler")) {
            c.rect(w / 2 - 5, 10, 10, 24, col("white"));
            c.rect(w / 2 - 4, 34, 8, 10, col("cyan"));
        } else if (has(name, "Column")) {
            c.rect(w / 2 - 8, 0, 16, h, wall.lighter(20));
        } else {
            for (int x = 10 + int(seed % 9); x + 20 < w; x += 40)
                windowAt(c, x, h / 2, 20, 22, false);
        }
    }
    std::string poster = posterOf(name);
    if (!poster.empty()) {
        c.rect(6, h - 36, w - 12, 16, col("cream"));
        words(c, poster, 8, h - 35, w - 16, 14, col("darkbrown"), 10);
    }
}

// Rooftop and bridge return after their own picture; the remaining style that paint sends here
// falls through to the lamp post.
void drawRooftopOrBridge(Canvas& c, const std::string& name, const std::string& style) {
    int w = c.width(), h = c.height();
    if (style == "rooftop") {
        // The deck's surface is at height 83, and what stands on it starts there. The max calls
        // turn those heights to zero when the picture ends too low to show anything above the
        // deck.
        c.rect(0, 0, w, std::min(h, 83), col("slate").darker(20)); // the roof the party walks on
        c.rect(0, std::min(h, 83) - 4, w, 4, col("stone"));
        if (has(name, "Aircon"))
            for (int x = 20; x + 40 < w; x += 70)
                c.rect(x, 83, 40, std::max(0, h - 90), col("steel"));
        if (has(name, "Stairwell")) c.rect(w / 3, 83, w / 3, std::max(0, h - 86), col("brick"));
        if (has(name, "Wall")) c.rect(0, 83, w, std::max(0, h - 83), col("stone").darker(10));
        if (has(name, "End")) c.rect(w - 20, 0, 20, h, col("sky").withAlpha(120));
        return;
    }
    if (style == "bridge") {
        c.rect(0, 0, w, 10, col("darkgrey"));
        // Each 24 pixel cell has one strut up and one down, and the second ends where the next
        // cell begins. The zigzag therefore carries on into a neighbouring bridge piece when the
        // width is a multiple of 24.
        for (int x = 0; x < w; x += 24) {
            c.line(x, 10, x + 12, h - 2, col("steel"), 2);
            c.line(x + 12, h - 2, x + 24, 10, col("steel"), 2);
        }
        c.rect(0, h - 4, w, 4, col("steel"));
        return;
    }
    // A lamp post on the bridge.
    c.rect(w / 2 - 2, 0, 4, h - 16, col("darkgrey"));
    c.rect(w / 2 - 2, h - 18, 14, 3, col("darkgrey"));
    c.disc(w / 2 + 12, h - 20, 4, col("yellow"));
    c.rect(0, 0, w, 6, col("steel"));
}

// Road and tracks are complete pictures and return early. The other styles share a base colour and
// lay a pattern over it; an unknown style stays plain stone.
void drawFloor(Canvas& c, const std::string& name, const std::string& style, int index) {
    int w = c.width(), h = c.height();
    unsigned seed = Painter::hashOf(name);
    if (style == "road") {
        c.rect(0, 0, w, h, col("asphalt"));
        c.rect(0, h - 16, w, 16, col("stone"));
        for (int x = int(seed % 20); x < w; x += 20)
            c.rect(x, h - 16, 1, 16, col("stone").darker(15));
        c.rect(0, h - 18, w, 3, col("lightgrey"));
        c.rect(int(seed % 30), h / 2 - 10, 18, 3, col("white").darker(10));
        return;
    }
    if (style == "tracks") {
        c.rect(0, 0, w, h, col("darkgrey"));
        // Sleepers go first, as the rails lie across them.
        for (int x = 2; x < w; x += 10)
            c.rect(x, h - 36, 5, 22, col("brown"));
        c.rect(0, h - 20, w, 3, col("steel"));
        c.rect(0, h - 32, w, 3, col("steel"));
        c.rect(0, h - 6, w, 6, col("cream").darker(20));
        return;
    }
    Rgba base = col("stone");
    if (style == "carpet") base = col("plum").darker(10);
    if (style == "wood") base = col("brown");
    if (style == "metal") base = col("hull").darker(15);
    if (style == "marble") base = col("cream").darker(10);
    c.rect(0, 0, w, h, base);
    // Odd rows start 10 pixels in, which turns the 20 pixel step into a chequerboard: the row at 0
    // has dark tiles at 0, 20, 40 and the row at 10 has them at 10, 30, 50.
    if (style == "tiles" || style == "marble")
        for (int y = 0; y < h; y += 10)
            for (int x = (y / 10) % 2 * 10; x < w; x += 20)
                c.rect(x, y, 10, 10, base.darker(12));
    if (style == "wood")
        for (int y = 4; y < h; y += 8)
            c.rect(0, y, w, 1, base.darker(25));
    if (style == "carpet")
        for (int y = 6; y < h; y += 12)
            for (int x = 4; x < w; x += 12)
                c.set(x, y, col("gold"));
    if (style == "metal") {
        c.rect(0, h - 4, w, 4, base.lighter(30));
        for (int x = 0; x < w; x += 20)
            c.rect(x, 0, 1, h, base.darker(30));
        // The light moves 20 pixels per frame and wraps at the width, so at w = 100 it is back at
        // the start after five frames.
        if (has(name, "FloorB")) c.rect((index * 20) % std::max(1, w), h - 10, 12, 3, col("cyan"));
        if (has(name, "Strip")) c.rect(0, 0, w, h, col("gold").darker(30));
    }
}

// Draws the far buildings first and the near ones over them, 10 pixels lower so that the far tops
// stay visible. Sizes come from the seed and x, so one seed gives one skyline. The remainder by h
// / 2 needs a picture at least two pixels high.
void drawSkyline(Canvas& c, const std::string& style, unsigned seed) {
    int w = c.width(), h = c.height();
    Rgba far = col("sky").darker(15), near = col("slate");
    if (style == "ruins") far = col("plum"), near = col("darkgrey");
    for (int layer = 0; layer < 2; ++layer) {
        Rgba tone = layer ? near : far;
        for (int x = 0; x < w;) {
            // Kept unsigned because these products overflow, and only unsigned wrapping is
            // defined.
            unsigned r = (seed * 1103515245u + unsigned(x) * 2654435761u + layer) >> 8;
            // Widths run from 14 to 43. At h = 120 far heights run from 40 to 99 and near ones
            // from 30 to 89, before towers add 20.
            int bw = 14 + int(r % 30), bh = h / 3 + int(r % unsigned(h / 2)) - layer * 10;
            if (style == "towers") bh += 20;
            c.rect(x, 0, bw, std::min(h, bh), tone);
            if (style == "ruins" && r % 2)
                c.triangle(x, bh, x + bw, bh, x + bw / 2, bh - 10, Palette::transparent);
            for (int wy = 8; wy < bh - 6; wy += 10)
                for (int wx = x + 3; wx < x + bw - 3; wx += 6)
                    if ((wx * 7 + wy * 3 + int(seed)) % 5 == 0)
                        c.rect(wx, wy, 2, 3, col("yellow").darker(30));
            x += bw + 2;
        }
    }
    if (style == "river") c.rect(0, 0, w, 18, col("blue").darker(45));
    if (style == "ruins")
        for (int s = 0; s < 4; ++s)
            c.disc(30 + s * 90, h - 20, 10, col("darkgrey").withAlpha(140));
}

void drawMap(Canvas& c, bool reveal) {
    int w = c.width(), h = c.height();
    c.fill(col("moss"));
    for (int y = 0; y < h; y += 16)
        for (int x = (y / 16 % 2) * 16; x < w; x += 32)
            c.rect(x, y, 16, 16, col("moss").darker(6));
    c.line(0, h - 40, w, h - 80, col("blue").darker(20), 10); // the river
    // Route points are counted from the top edge and turned over when drawn, so 68 lands at h -
    // 68. They are fixed pixels and do not scale with the picture.
    int pts[][2] = {{114, 68},  {268, 68},  {268, 78}, {233, 95},  {233, 136}, {253, 158},
                    {214, 158}, {206, 163}, {93, 163}, {141, 114}, {156, 114}};
    // Eleven points make ten strokes; the 11 has to follow the table when points are added or
    // removed.
    for (int i = 0; i + 1 < 11; ++i)
        c.line(pts[i][0], h - pts[i][1], pts[i + 1][0], h - pts[i + 1][1], col("sand"), 3);
    c.roundRect(2, 2, w - 4, h - 4, 4, Palette::transparent);
    // Centred on the same spot that paint marks with a smaller, solid disc in the second frame of
    // a map without reveal.
    if (reveal) c.disc(170, h - 110, 30, col("darkgrey").withAlpha(160));
}

// The label text itself chooses the shape, so it has to match these capitals exactly; any other
// text gets the small house. Locked greys the main shape, except for RUINS, which shows the lock
// only in its label.
void drawMapIcon(Canvas& c, const FrameEntry& entry, int index) {
    int w = c.width(), h = c.height();
    bool locked = entry.getInt("locked");
    std::string text = entry.get("text");
    Rgba body = locked ? col("grey") : col("brick");
    if (text == "CAT SHIP") {
        c.ellipse(w / 2, h / 2 + 2, w / 2 - 2, h / 4, locked ? body : col("hull"));
        for (int l = 0; l < 4; ++l)
            c.disc(10 + l * 10, h / 2 + 1, 2, (l == index) ? col("yellow") : col("darkgrey"));
    } else if (text == "TOWER") {
        c.rect(w / 2 - 8, 8, 16, h - 10, locked ? body : col("slate"));
    } else if (text == "BRIDGE") {
        c.rect(4, 12, w - 8, 5, locked ? body : col("steel"));
        c.line(8, 17, w / 2, h - 6, locked ? body : col("steel"), 2);
        c.line(w / 2, h - 6, w - 8, 17, locked ? body : col("steel"), 2);
    } else if (text == "RUINS") {
        c.rect(8, 8, 12, 14, col("darkgrey"));
        c.rect(24, 8, 10, 20, col("darkgrey"));
        c.disc(w / 2, h - 10, 6, col("orange").withAlpha(180));
    } else {
        c.rect(10, 8, w - 20, h / 2 - 4, body);
        c.triangle(8, h / 2 + 4, w - 8, h / 2 + 4, w / 2, h - 4, col("slate"));
    }
    c.outline(Palette::outline());
    c.roundRect(0, 0, w, 9, 2, col("outline"));
    words(c, text, 1, 0, w - 2, 9, locked ? col("lightgrey") : col("white"), 8);
}

void drawPreview(Canvas& c, const FrameEntry& entry) {
    int w = c.width(), h = c.height(), zone = entry.getInt("zone", 1);
    // Zones must count from 1, as zone 0 would give index -1. Zone 6 wraps round to the first sky.
    static const char* skies[] = {"sky", "sky", "slate", "hull", "plum"};
    c.fill(col(skies[(zone - 1) % 5]).lighter(10));
    drawSkyline(c, zone == 4 ? "ruins" : "towers", Painter::hashOf(entry.baseName));
    c.rect(0, 0, w, 20, col("asphalt"));
    CreaturePainter::drawCat(c, w - 50, 14, 28, 26, col("orange"), -1, false, true);
    c.rect(0, h - 16, w, 16, col("outline"));
    words(c, entry.get("text"), 4, h - 15, w - 8, 14, col("white"), 12);
}

// Middle, top and end go without an outline, so no line marks the seam where they meet. The top
// has a brown bar along its upper edge, the end one along its lower edge.
void drawPaper(Canvas& c, const FrameEntry& entry) {
    int w = c.width(), h = c.height();
    std::string part = entry.get("part", entry.get("side"));
    Rgba paper = col("cream");
    c.rect(0, 0, w, h, paper);
    for (int y = 8; y < h - 4; y += 8)
        c.rect(6, y, w - 12, 1, paper.darker(12));
    if (part == "sheet" || part == "right" || entry.art == "page") {
        c.rect(0, 0, w, 1, paper.darker(30));
        c.rect(w - 1, 0, 1, h, paper.darker(30));
    }
    if (part == "top") c.rect(0, h - 3, w, 3, col("brown"));
    if (part == "end") c.rect(0, 0, w, 3, col("brown"));
    if (part != "middle" && part != "top" && part != "end") c.outline(Palette::outline());
}

void drawBackdrop(Canvas& c, const FrameEntry& entry) {
    int w = c.width(), h = c.height();
    std::string style = entry.get("style");
    if (style == "hub") {
        c.fill(col("sky"));
        // A fixed seed gives the hub one skyline whatever its entry is called. The road is painted
        // afterwards and hides the feet of the buildings.
        drawSkyline(c, "towers", 7);
        c.rect(0, 0, w, 50, col("asphalt"));
        c.rect(0, 44, w, 8, col("stone"));
    } else if (style == "store") {
        c.fill(col("brown").darker(20));
        for (int x = 0; x < w; x += 16)
            c.rect(x, 0, 1, h, col("darkbrown"));
    } else if (style == "desk") {
        c.fill(col("darkbrown"));
        for (int y = 0; y < h; y += 12)
            c.rect(0, y, w, 1, col("brown").darker(10));
    } else {
        c.fill(col("outline"));
        // Stripes lean right by h over the full height, so the first must start at -h; starting at
        // 0 would leave the upper left corner bare.
        for (int x = -h; x < w; x += 24)
            c.line(x, 0, x + h, h, col("darkgrey").darker(20), 6);
    }
}

void drawCredits(Canvas& c, const FrameEntry& entry) {
    int w = c.width(), h = c.height(), page = entry.getInt("page", 1);
    c.fill(col("outline"));
    static const char* lines[3][6] = {
        {"PURRZAP", "", "A STREET FULL OF CATS", "", "MADE BY", "THE PURRZAP TEAM"},
        {"PROGRAMMING", "THE PURRZAP TEAM", "", "ART", "PLACEHOLDER PAINTER", ""},
        {"SOUND", "SYNTHESISED", "", "FONTS", "DEJAVU", "THANKS FOR PLAYING!"}};
    // Pages count from 1, and page 4 shows the first again. Lines step down 44 pixels from h - 40,
    // which puts the sixth at h - 260, so a page has to be at least 260 high.
    for (int i = 0; i < 6; ++i)
        words(c, lines[(page - 1) % 3][i], 10, h - 40 - i * 44, w - 20, 20,
              i == 0 ? col("yellow") : col("white"), 18);
}

} // namespace

// Returns false for an art key it does not know, with the canvas untouched, so the caller can tell
// that nothing was painted.
bool SceneryPainter::paint(const FrameEntry& entry, int index, Canvas& c) {
    const std::string& art = entry.art;
    std::string style = entry.get("style");
    if (art == "building") {
        static const char* street[] = {"house",     "terrace",   "shop",  "park",
                                       "industry",  "garage",    "pub",   "carpark",
                                       "townhouse", "chinatown", "cinema"};
        // Each entry is compared with a std::string, so the text counts and not the pointer. A new
        // street style must be added to this table or it is painted as a room.
        bool outdoor = std::find(std::begin(street), std::end(street), style) != std::end(street);
        if (style == "rooftop" || style == "bridge" || style == "bridgelight")
            drawRooftopOrBridge(c, entry.baseName, style);
        else if (outdoor)
            drawStreetFront(c, entry.baseName, style, index);
        else if (style == "wasteland") {
            int w = c.width(), h = c.height();
            unsigned seed = Painter::hashOf(entry.baseName);
            // Columns are 20 to 59 high. Shifting by x % 13 lets neighbours read different bits of
            // the seed: x = 12 shifts by 12, x = 24 by 11.
            for (int x = 0; x < w; x += 12) {
                int top = 20 + int((seed >> (x % 13)) % 40);
                c.rect(x, 0, 12, top, col("sand").darker(int(x * 7 % 20)));
            }
            c.rect(w / 3, 0, 14, h * 2 / 3, col("darkgrey"));
            if (has(entry.baseName, "Zestorama")) {
                c.rect(10, h / 2, w - 20, 24, col("cream"));
                words(c, "ZESTORAMA", 12, h / 2 + 2, w - 24, 20, col("darkred"), 14);
            }
        } else
            drawInterior(c, entry.baseName, style, index);
    } else if (art == "floor") {
        drawFloor(c, entry.baseName, style, index);
    } else if (art == "skyline") {
        drawSkyline(c, style, Painter::hashOf(entry.baseName));
    } else if (art == "backdrop") {
        drawBackdrop(c, entry);
    } else if (art == "map") {
        drawMap(c, entry.getInt("reveal"));
        if (index == 1 && !entry.getInt("reveal"))
            c.disc(170, c.height() - 110, 12, col("darkgrey"));
    } else if (art == "mapicon") {
        drawMapIcon(c, entry, index);
    } else if (art == "preview") {
        drawPreview(c, entry);
    } else if (art == "paper" || art == "page") {
        drawPaper(c, entry);
        if (art == "page" && index == 1) c.rect(0, 0, 4, c.height(), col("cream").darker(25));
    } else if (art == "credits") {
        drawCredits(c, entry);
    } else if (art == "rack") {
        c.fill(col("brown"));
        for (int y = 10; y < c.height(); y += 30)
            c.rect(0, y, c.width(), 3, col("darkbrown"));
        for (int y = 20; y < c.height(); y += 30)
            c.disc(c.width() / 2, y, 2, col("steel"));
        c.rect(0, 0, 1, c.height(), col("darkbrown"));
    } else if (art == "maproll") {
        drawMap(c, false);
        // The whole map is drawn, then the part right of the edge is covered. Counting from index
        // + 1 makes the last frame complete: with 4 frames and w = 320 the edge is at 80, 160, 240
        // and 320.
        double t = double(index + 1) / entry.count;
        int edge = int(c.width() * t);
        c.rect(edge, 0, c.width() - edge, c.height(), col("cream"));
        c.rect(edge, 0, 8, c.height(), col("sand"));
    } else if (art == "bookopen") {
        int w = c.width(), h = c.height();
        // Runs from 0 to 1 over the frames; max keeps a single frame from dividing by zero.
        double t = double(index) / std::max(1, entry.count - 1);
        // The cover narrows while the pages widen: w = 200 at t = 0.75 gives half-widths of 25 and
        // 69. The cover is painted over the pages and is gone at t = 1.
        int cover = int((w / 2) * (1 - t)), pages = int((w / 2 - 8) * t);
        c.rect(w / 2 - pages, 6, pages * 2, h - 12, col("cream"));
        c.rect(w / 2 - 1, 6, 2, h - 12, col("sand"));
        c.rect(w / 2 - cover, 0, cover * 2, h, col("darkred"));
        if (cover > 20)
            TextRenderer::getInstance().drawCentred(c, "ALLIES", w / 2 - cover, h / 2 - 10,
                                                    cover * 2, 20, col("gold"), 16);
    } else {
        return false;
    }
    std::string sky = entry.get("sky");
    // Without a top value the picture stands on the bottom of the screen, since top then equals
    // its height. The sky has to wait until here because it shows through what the painters left
    // open.
    if (!sky.empty()) putSkyBehind(c, sky, entry.getInt("top", c.height()));
    return true;
}
