/*
 * Paints people, their arms, hands, portraits and guns for the sprite sheets, one frame at a time,
 * from the keys of a manifest entry. paint picks a drawing routine by the entry's art; whole
 * figures go through drawFigure and held weapons through drawWeapon, so a change there shows in
 * several kinds of art. Later shapes cover earlier ones, which makes the order of calls matter.
 * Many routines draw on a scratch canvas, outline it and then copy it over, so that the rim
 * follows that shape alone.
 */
#include "CharacterPainter.h"

#include "Palette.h"
#include "TextRenderer.h"
#include "WeaponPainter.h"

#include <algorithm>
#include <cmath>

namespace {

Rgba col(const std::string& name) {
    return Palette::get(name);
}

// Chooses between black and white lettering by the sum of the channels, out of 765: a grey of 160
// makes 480 and still counts as dark, 161 makes 483 and counts as light.
bool lightColour(Rgba c) {
    return c.r + c.g + c.b > 480;
}

// Builds 2 and 3 draw a complete head of their own and return; the others share one face, to which
// builds 1, 4 and 5 each add a part. (hx, hy) is the centre of the head and r its radius.
void drawHead(Canvas& c, const CharacterStyle& s, int hx, int hy, int r) {
    Rgba skin = col(s.skin), hair = col(s.hair);
    switch (s.build) {
    case 2: // robot
        c.rect(hx - r, hy - r, 2 * r + 1, 2 * r + 1, col("steel"));
        c.rect(hx - r + 1, hy, 2 * r - 1, std::max(2, r / 2), col("cyan"));
        c.line(hx, hy + r, hx, hy + r + 3, col("darkgrey"));
        c.set(hx, hy + r + 4, col("red"));
        return;
    case 3: // bear
        c.disc(hx - r + 1, hy + r - 1, std::max(2, r / 2), hair);
        c.disc(hx + r - 1, hy + r - 1, std::max(2, r / 2), hair);
        c.disc(hx, hy, r, skin);
        c.ellipse(hx + r / 2 + 1, hy - r / 3, std::max(2, r / 2), std::max(1, r / 3), col("cream"));
        c.set(hx + r, hy - r / 4, col("black"));
        c.set(hx + 1, hy + r / 3, col("black"));
        return;
    default:
        break;
    }
    // Must come before the skin disc, which then covers all but the hair at the back and below.
    if (s.build == 1) c.rect(hx - r, hy - r - 2, r + 1, 2 * r, hair); // long hair behind
    c.disc(hx, hy, r, skin);
    c.ellipse(hx - 1, hy + r / 2 + 1, r, std::max(1, r / 2), hair);
    if (s.build == 4) c.ellipse(hx + 1, hy - r / 2, r - 1, std::max(1, r / 2), hair); // beard
    // One pixel wider each side than the hair ellipse and drawn after it, so it hides most of the
    // hair.
    if (s.build == 5) c.ellipse(hx, hy + r / 2, r + 1, std::max(2, r / 2 + 1), col("darkgreen"));
    // The eye sits right of the centre, which makes the figure face right. With r = 5 it is 3
    // pixels over.
    c.set(hx + r / 2 + 1, hy + 1, col("black"));
    c.set(hx + r / 2 + 1, hy, col("black"));
}

void drawPersonFrame(Canvas& canvas, const FrameEntry& entry, int index) {
    const CharacterStyle& style = CharacterStyle::forName(entry.get("who"));
    std::string pose = entry.get("pose", "stand");
    int damage = entry.getInt("damage");
    int w = canvas.width(), h = canvas.height();
    // Leaves two rows free at the top for the bob and the rim.
    int height = h - 2;
    if (pose == "death") {
        Canvas standing(w, h);
        // The fall turns counter-clockwise, to the left, so the feet stand towards the right edge
        // to leave room. With w = 60 and a height of 44, cx is 60 - 14 = 46. The figure is also
        // kept to w - 4 tall, so that it still fits when lying down.
        int cx = std::max(w - height / 3, w / 2);
        CharacterPainter::drawFigure(standing, style, cx, 0, std::min(height, w - 4), 0, 3, false,
                                     false);
        // The fall ends one frame before the last: with 6 frames, index 2 is half way at 42.5
        // degrees, and 4 and 5 both lie at 85. The last frame differs from the one before by its
        // tint. The inner max keeps the divisor above zero for entries of one or two frames.
        double progress = std::min(1.0, double(index) / std::max(1, entry.count - 2));
        Canvas fallen = standing.rotated(85.0 * progress, cx, 1);
        if (index == entry.count - 1) fallen.tint({200, 170, 170, 255});
        canvas.draw(fallen, 0, 0);
    } else if (pose == "walk" || pose == "stand") {
        // A negative frame tells drawFigure to stand still, with no stride and no bob.
        int frame = pose == "walk" ? index : -1;
        // A centreX of 0 counts as unset and means the middle of the canvas.
        int cx = (entry.getInt("tiny") || !style.centreX) ? w / 2 : style.centreX;
        CharacterPainter::drawFigure(canvas, style, cx, 0, height, frame, damage, false, false);
    } else {
        // An unknown pose leaves the canvas as it was, yet paint still reports the art as handled.
        return;
    }
    if (!entry.getInt("tiny")) canvas.outline(Palette::outline());
}

// A head cat's victim: a person of the street in everyday clothes, facing left as the victims
// walk, both arms up clutching at the cat that rides on the head. The head stands where the
// rider is put (the victim's head offset), so the cat sits on it in every frame; once saved, the
// person throws both arms up, the cat gone.
void drawVictim(Canvas& canvas, const FrameEntry& entry, int index) {
    const CharacterStyle& style = CharacterStyle::forName(entry.get("who"));
    bool saved = entry.get("pose") == "saved";
    // Where the rider's lower-left corner goes, in this frame (a bobbing head has one a frame).
    int ox = 9, oy = 32;
    entry.getPair("head", ox, oy);
    std::string heads = entry.get("heads");
    // Walks the list "x,y;x,y;..." up to the pair for this frame: in "9,32;9,31" index 1 gives
    // 9,31. If the list is shorter than the animation, the loop stops at its end and the offset
    // from "head", or the default, stays in force.
    for (int i = 0, start = 0; !heads.empty() && i <= index; ++i) {
        std::size_t end = heads.find(';', start);
        std::string pair = heads.substr(start, end == std::string::npos ? end : end - start);
        std::size_t comma = pair.find(',');
        if (comma != std::string::npos && i == index) {
            ox = std::stoi(pair.substr(0, comma));
            oy = std::stoi(pair.substr(comma + 1));
        }
        if (end == std::string::npos) break;
        start = int(end) + 1;
    }
    Rgba skin = col(style.skin), shirt = col(style.shirt), trousers = col(style.trousers);
    Rgba hair = col(style.hair);
    // The whole body hangs from the head offset. With ox 9 and oy 32 the head centre is (17, 30),
    // the shoulders are at 25 and the hips at 13. The hips stay at 8 or above, so a low head
    // shortens the torso and not the legs.
    int headX = ox + 8, headTop = oy + 2, r = 4;
    int headY = headTop - r;
    int shoulderY = headY - r - 1, hipY = std::max(8, shoulderY - 12);
    int bodyX = headX + 1;
    int frames = std::max(1, entry.count);
    // One full sine wave over the animation, so the last frame leads back into the first. With 8
    // frames, index 2 is the widest stride, 3 pixels. A saved victim stands still.
    double phase = saved ? 0 : std::sin(index * 2 * M_PI / frames);
    int stride = int(std::lround(phase * 3));
    Canvas c(canvas.width(), canvas.height());
    // Legs and shoes: the back leg darker.
    c.line(bodyX + 1, hipY, bodyX + 1 + stride, 2, trousers.darker(25), 3);
    c.rect(bodyX - 1 + stride, 0, 4, 2, col("black"));
    c.line(bodyX - 1, hipY, bodyX - 1 - stride, 2, trousers, 3);
    c.rect(bodyX - 4 - stride, 0, 4, 2, col("black"));
    // Arms: up at the cat, or up in a cheer.
    int wobble = saved ? 0 : (index % 2 == 0 ? 1 : -1);
    int reach = saved ? 8 : 6, handY = saved ? headTop + 3 : headTop - 1;
    // The wobble is multiplied by the side, so one hand is up while the other is down, and they
    // swap on the next frame.
    for (int side : {-1, 1}) {
        int sx = bodyX + side * 3, hx = headX + side * reach, hy = handY + side * wobble;
        c.line(sx, shoulderY - 1, hx, hy - 2, shirt.darker(side > 0 ? 20 : 0), 2);
        c.disc(hx, hy, 1, skin);
    }
    c.roundRect(bodyX - 4, hipY - 1, 9, shoulderY - hipY + 2, 2, shirt);
    // Covers the lowest two rows of the shirt, so that the trousers reach up to the waist.
    c.rect(bodyX - 4, hipY - 1, 9, 2, trousers);
    TextRenderer::getInstance().drawCentred(c, style.mark, bodyX - 3, hipY + 1, 7,
                                            shoulderY - hipY - 2,
                                            lightColour(shirt) ? col("black") : col("white"), 7);
    // Head, hair at the back, and a face on the left: an open, frightened mouth, or a smile.
    c.disc(headX, headY, r, skin);
    c.ellipse(headX + 2, headY + 2, r - 1, 2, hair);
    c.rect(headX + r - 1, headY - 1, 2, 3, hair);
    c.set(headX - 2, headY + 1, col("black"));
    if (saved) {
        c.rect(headX - 3, headY - 2, 2, 1, col("darkred"));
    } else {
        c.rect(headX - 3, headY - 2, 2, 2, col("darkred"));
    }
    c.outline(Palette::outline());
    canvas.draw(c, 0, 0);
    // Drawn on the canvas after the outlined figure is copied, so these sparks get no rim.
    if (saved) {
        canvas.disc(3, canvas.height() - 5, 1, col("yellow"));
        canvas.disc(canvas.width() - 4, canvas.height() - 9, 1, col("yellow"));
        canvas.set(headX, headTop + 5, col("yellow"));
    }
}

// Draws an arm that holds a weapon from the shoulder at "pivot" to the muzzle. "muzzle" is an
// offset from the pivot, not a canvas position: pivot 8,20 with muzzle 25,2 puts the muzzle at
// (33, 22). The arm and weapon are drawn, swung and outlined on a scratch canvas; glow and flash
// then go on top without a rim.
void drawArm(Canvas& canvas, const FrameEntry& entry, int index) {
    const CharacterStyle& style = CharacterStyle::forName(entry.get("who"));
    int ox = 0, oy = 0, mx = 10, my = 0;
    entry.getPair("pivot", ox, oy);
    entry.getPair("muzzle", mx, my);
    int ex = ox + mx, ey = oy + my;
    // At least 1, so that a muzzle on the pivot cannot cause a division by zero.
    double dx = ex - ox, dy = ey - oy, len = std::max(1.0, std::hypot(dx, dy));
    auto along = [&](double t, int& x, int& y) {
        x = int(std::lround(ox + dx * t));
        y = int(std::lround(oy + dy * t));
    };
    const std::string& name = entry.baseName;
    bool charge = name.find("Charg") != std::string::npos;
    // Apart from the charging animations, frame 0 is the arm at rest and later frames fire; a name
    // with "Fire" in it fires from frame 0 on.
    bool fire = name.find("Fire") != std::string::npos || (!charge && index > 0);
    // Odd firing frames pull the hand and the weapon back by a pixel, while the shoulder stays
    // put.
    int recoil = (fire && index % 2 == 1) ? 1 : 0;
    Canvas arm(canvas.width(), canvas.height());
    int hx, hy;
    // The hand holds the weapon 14 pixels from the shoulder, or at 45% of the way if that is
    // nearer: for a length of 40 it is at 14, for 20 it is at 9.
    along(std::min(0.45, 14.0 / len), hx, hy);
    int shoulderX = ox, shoulderY = oy;
    if (entry.get("weapon") == "minigun") {
        // Held at the hip: the arm hangs from the shoulder of a body whose feet are the pivot.
        shoulderX = ox + style.centreX;
        shoulderY = oy + 33;
        hx = ox + style.centreX + 6;
        hy = oy + 17;
    }
    // The weapon comes before the sleeve and hand, so that the fingers close over it.
    CharacterPainter::drawWeapon(arm, entry.get("weapon"), hx - recoil, hy, ex - recoil, ey);
    arm.line(shoulderX, shoulderY, hx - recoil, hy, col(style.shirt), 4);
    arm.disc(hx - recoil, hy, 2, col(style.skin));
    double swing = 0;
    // Sweeps down from 30 to -30 degrees over the animation: 5 frames give 30, 15, 0, -15 and -30.
    if (entry.get("weapon") == "cane") swing = 30.0 - 60.0 * index / std::max(1, entry.count - 1);
    if (name == "mrsJohnsonArmsFire") swing = 40.0 - 80.0 * index / std::max(1, entry.count - 1);
    // Two frames up, then two frames down, for a slow sway.
    if (name == "mrsJohnsonArms" || name == "psychicArms") swing = (index % 4 < 2) ? 3 : -3;
    // Turns about the pivot so the shoulder stays in place, and before the outline so that the rim
    // is drawn around the turned shape.
    if (swing != 0) arm = arm.rotated(swing, ox, oy);
    arm.outline(Palette::outline());
    canvas.draw(arm, 0, 0);
    if (charge) {
        // A full charge pulses between radius 3 and 4. While charging the ball grows from 1 to 4:
        // with 8 frames, indexes 0, 2, 4 and 6 give 1, 2, 3 and 4.
        int r = name.find("Max") != std::string::npos || name.find("Charged") != std::string::npos
                    ? 3 + index % 2
                    : 1 + index * 4 / std::max(1, entry.count);
        canvas.disc(ex, ey, r + 1, col("white").withAlpha(150));
        canvas.disc(ex, ey, r, col(entry.get("weapon") == "orb" ? "purple" : "cyan"));
        // The white spark goes once round the ball over the animation.
        double a = index * 2.0 * M_PI / std::max(2, entry.count);
        canvas.set(ex + int(std::lround(std::cos(a) * (r + 2))),
                   ey + int(std::lround(std::sin(a) * (r + 2))), col("white"));
    } else if (fire) {
        // The flash cycles through radius 1, 2 and 3, so neighbouring firing frames differ.
        int r = 1 + (index % 3);
        canvas.triangle(ex, ey - r - 1, ex, ey + r + 1, ex + r + 3, ey, col("yellow"));
        canvas.disc(ex, ey, r, col("white"));
    }
}

// The renegade's arm reaches across to the right and is placed from the right edge; the others'
// arm hangs down to a hand at a fixed height, with one red pixel for each point of damage.
void drawHand(Canvas& canvas, const FrameEntry& entry) {
    const CharacterStyle& style = CharacterStyle::forName(entry.get("who"));
    int w = canvas.width(), h = canvas.height();
    if (entry.get("who") == "renegade") {
        canvas.line(1, 15, w - 5, 5, col(style.shirt), 4);
        canvas.disc(w - 4, 4, 2, col(style.skin));
    } else {
        canvas.line(5, h - 5, 6, 14, col(style.shirt), 4);
        canvas.disc(6, 11, 3, col(style.skin));
        for (int d = 0; d < entry.getInt("damage"); ++d)
            canvas.set(4 + d, 20 + d, col("red"));
    }
    canvas.outline(Palette::outline());
}

void drawBackArm(Canvas& canvas, const FrameEntry& entry) {
    const CharacterStyle& style = CharacterStyle::forName(entry.get("who"));
    // The angle is negated, so larger values turn the arm clockwise in y-up coordinates. The 0.6
    // radians lower it further: at angle 0 the hand is at (48, 29), below and right of the
    // shoulder at (38, 36).
    double a = -entry.getInt("angle") * M_PI / 180.0;
    int x0 = 38, y0 = 36;
    int x1 = x0 + int(std::lround(std::cos(a - 0.6) * 12));
    int y1 = y0 + int(std::lround(std::sin(a - 0.6) * 12));
    canvas.line(x0, y0, x1, y1, col(style.shirt), 5);
    canvas.disc(x1, y1, 3, col(style.skin));
    canvas.outline(Palette::outline());
}

void drawPortrait(Canvas& canvas, const FrameEntry& entry, bool photo, int index) {
    std::string who = entry.get("who");
    if (entry.art == "snapshot") {
        static const char* ids[] = {"renegade", "sniper", "grusha",  "boomBear", "lumberjack",
                                    "jen",      "hugbot", "psychic", "soldier",  "mrsJohnson"};
        // Each frame of a snapshot shows another person, and the list starts again after ten:
        // index 11 is the sniper.
        who = ids[index % 10];
    }
    const CharacterStyle& style = CharacterStyle::forName(who);
    int w = canvas.width(), h = canvas.height();
    int inset = photo ? 3 : 4;
    // A store portrait stands free on its page, so that a locked ally tints to a silhouette.
    if (photo || who == "none") {
        canvas.roundRect(0, 0, w, h, 3, col(photo ? "white" : "cream"));
        canvas.rect(inset, inset + (photo ? 6 : 0), w - 2 * inset, h - 2 * inset - (photo ? 6 : 0),
                    col(style.shirt).lighter(55));
    }
    // Stands in for a person with a plain grey head and shoulders and a caption, "?" if the entry
    // gives no text.
    if (who == "none") {
        canvas.disc(w / 2, h / 2 + 6, h / 6, col("grey"));
        canvas.ellipse(w / 2, inset + 8, w / 4, h / 6, col("grey"));
        // On the photo's white foot, clear of the screen's bottom edge it stands on.
        canvas.rect(inset, inset, w - 2 * inset, 8, col("white"));
        TextRenderer::getInstance().drawCentred(canvas, entry.get("text", "?"), inset, inset,
                                                w - 2 * inset, 8, col("darkgrey"), 8);
        canvas.outline(Palette::outline());
        return;
    }
    Canvas bust(w, h);
    // The figure is 1.7 times the canvas height and starts below the bottom edge, so about its
    // upper half is in view. For a portrait 40 high it is 68 tall and runs from -30 to about 38.
    int figure = h * 17 / 10;
    CharacterPainter::drawFigure(bust, style, w / 2, -figure / 2 + inset, figure, -1, 0, false,
                                 false);
    bust.outline(Palette::outline());
    // Clears the lowest rows after the outline has been made. Since draw skips transparent pixels,
    // a photo's white foot shows through there, 9 rows high.
    for (int y = 0; y < inset + (photo ? 6 : 0); ++y)
        for (int x = 0; x < w; ++x)
            bust.set(x, y, Palette::transparent);
    canvas.draw(bust, 0, 0);
    if (!photo)
        TextRenderer::getInstance().drawCentred(canvas, style.mark, 4, 4, 24, 24, col("white"), 20);
    canvas.outline(Palette::outline());
}

void drawThug(Canvas& canvas, int index) {
    CharacterStyle thug{"black", "darkgrey", "skin", "black", "$", 0};
    int w = canvas.width();
    CharacterPainter::drawFigure(canvas, thug, w / 2, 0, canvas.height() - 4, -1, 0, false, false);
    // The hand climbs from 22 to 36 over frames 0 to 5; frame 2 puts it at 22 + 5 = 27.
    double t = double(index) / 5.0;
    int hx = w / 2 + 4, hy = 22 + int(t * 14);
    canvas.line(w / 2, 24, hx, hy, col("black"), 3);
    canvas.disc(hx, hy, 2, col("skin"));
    canvas.outline(Palette::outline());
}

} // namespace

// Draws a figure facing right, with its feet at baseY, centred on cx. Its parts are fractions of
// the height: at 44 the legs take 17, the torso 14 and the head a radius of 5. walkFrame counts
// through an 8-frame step cycle, and a negative one stands still. With armsForward or armsUp the
// swinging back arm is left out and the raised arms take its place.
void CharacterPainter::drawFigure(Canvas& c, const CharacterStyle& s, int cx, int baseY, int height,
                                  int walkFrame, int damage, bool armsForward, bool armsUp) {
    double unit = height / 44.0;
    int legH = int(height * 0.40), torsoH = int(height * 0.33), headR = std::max(2, height / 8);
    int tw = std::max(4, int(height * 0.30));
    // The body sinks a pixel while the legs are spread, but the feet stay on baseY.
    int bob = (walkFrame == 1 || walkFrame == 2 || walkFrame == 5 || walkFrame == 6) ? -1 : 0;
    // Two strides per 8 frames: frame 2 puts the front leg forward by 4 * unit, 4 pixels at height
    // 44, and frame 6 puts it back by as much.
    double phase = walkFrame < 0 ? 0 : std::sin(walkFrame * M_PI / 4.0);
    int stride = int(std::lround(phase * 4 * unit + (walkFrame < 0 ? 0 : 0)));
    int hipY = baseY + legH + bob, shoulderY = hipY + torsoH;
    int legW = std::max(2, tw / 3);
    Rgba shirt = col(s.shirt).darker(8 * damage), trousers = col(s.trousers);
    Rgba shoe = s.build == 2 ? col("darkgrey") : col("black");
    // Back leg, back arm, body, front leg, head.
    c.line(cx - 1, hipY, cx - 1 - stride, baseY + 1, trousers.darker(20), legW);
    c.rect(cx - 2 - stride - legW / 2, baseY, legW + 2, std::max(1, int(2 * unit)), shoe);
    int armLen = int(torsoH * 0.9);
    if (!armsForward && !armsUp)
        c.line(cx - tw / 4, shoulderY - 2, cx - tw / 4 + stride, shoulderY - armLen,
               shirt.darker(25), std::max(2, legW - 1));
    if (s.build == 2) {
        c.rect(cx - tw / 2, hipY, tw, torsoH, col("steel"));
        c.rect(cx - tw / 2 + 2, hipY + 2, tw - 4, torsoH / 2, col("grey"));
    } else {
        // Starts a pixel below the hip and ends one above the shoulder, which closes the joints
        // with the legs and the head.
        c.roundRect(cx - tw / 2, hipY - 1, tw, torsoH + 2, std::max(1, tw / 4), shirt);
    }
    c.line(cx + 1, hipY, cx + 1 + stride, baseY + 1, trousers, legW);
    c.rect(cx + stride - legW / 2, baseY, legW + 3, std::max(1, int(2 * unit)), shoe);
    if (armsForward)
        c.line(cx, shoulderY - 2, cx + tw, shoulderY - 3, shirt.darker(15), std::max(2, legW - 1));
    if (armsUp) {
        c.line(cx - tw / 3, shoulderY - 1, cx - tw / 2 - 2, shoulderY + headR * 2, shirt,
               std::max(2, legW - 1));
        c.line(cx + tw / 3, shoulderY - 1, cx + tw / 2 + 2, shoulderY + headR * 2, shirt,
               std::max(2, legW - 1));
    }
    drawHead(c, s, cx + 1, shoulderY + headR, headR);
    // One red scratch for each point of damage, 4 pixels apart: damage 3 puts them 3, 7 and 11
    // above the hip.
    for (int d = 0; d < damage; ++d) {
        int y = hipY + 3 + d * 4;
        c.line(cx - tw / 3, y, cx, y + 2, col("red"));
    }
    // Figures under 24 pixels tall go without the mark on the chest.
    if (height >= 24) {
        Rgba markColour = lightColour(shirt) ? col("black") : col("white");
        TextRenderer::getInstance().drawCentred(c, s.mark, cx - tw / 2 + 1, hipY + 1, tw - 2,
                                                torsoH - 2, markColour, 12);
    }
}

namespace {

// The nine guns of the shack, which have silhouettes of their own.
bool isTomsGun(const std::string& weapon) {
    // Names must match exactly; any other weapon is drawn by drawWeapon itself.
    for (const char* gun :
         {"pistol", "uzi", "shotgun", "rifle", "spaz", "sniper", "laser", "cane", "launcher"})
        if (weapon == gun) return true;
    return false;
}

} // namespace

void CharacterPainter::drawWeapon(Canvas& c, const std::string& weapon, int x0, int y0, int x1,
                                  int y1) {
    Rgba metal = col("darkgrey");
    if (isTomsGun(weapon)) return WeaponPainter::drawHeld(c, weapon, x0, y0, x1, y1);
    // The orb floats at the muzzle end and ignores the hand position.
    if (weapon == "orb") {
        c.disc(x1, y1, 4, col("purple"));
        c.disc(x1 - 1, y1 + 1, 1, col("pink"));
        return;
    }
    if (weapon == "cleaver") {
        c.rect(x1 - 3, y1 - 1, 8, 6, col("steel"));
        // The handle runs from the hand to the near edge of the blade.
        c.line(x0, y0, x1 - 3, y1 + 1, col("brown"), 2);
        return;
    }
    int thick = 3;
    Rgba body = metal;
    if (weapon == "shotgun") body = col("brown");
    if (weapon == "laser" || weapon == "blaster") body = col("cyan").darker(30);
    if (weapon == "launcher" || weapon == "rocket") body = col("darkgreen"), thick = 6;
    // Follows the line that sets 6 for the rocket too, so its order matters: the rocket keeps the
    // dark green and ends up 8 thick.
    if (weapon == "rocket") thick = 8;
    if (weapon == "cannon") body = col("black"), thick = 6;
    if (weapon == "minigun") thick = 5;
    if (weapon == "rifle" || weapon == "sniper") thick = 3;
    c.line(x0, y0, x1, y1, body, thick);
    if (weapon == "shotgun") c.line((x0 + x1) / 2, (y0 + y1) / 2, x1, y1, metal, 2);
    if (weapon == "sniper") {
        int sx = (x0 * 2 + x1) / 3, sy = (y0 * 2 + y1) / 3;
        c.rect(sx, sy + 2, 8, 3, col("black"));
    }
    if (weapon == "pistol" || weapon == "uzi" || weapon == "rifle")
        c.rect(x0, y0 - 4, 3, 4, metal); // grip
    if (weapon == "laser" || weapon == "blaster") c.line(x0 + 2, y0, x1, y1, col("cyan"), 1);
    if (weapon == "rocket") c.disc(x1, y1, 3, col("red"));
    if (weapon == "minigun") c.line(x0, y0 + 2, x1, y1 + 2, col("grey"), 1);
}

// Returns false, with the canvas untouched, for art that is not painted here. True means that the
// art was recognised, not that something was drawn.
bool CharacterPainter::paint(const FrameEntry& entry, int index, Canvas& canvas) {
    const std::string& art = entry.art;
    if (art == "person") {
        drawPersonFrame(canvas, entry, index);
    } else if (art == "victim") {
        drawVictim(canvas, entry, index);
    } else if (art == "arm") {
        drawArm(canvas, entry, index);
    } else if (art == "hand") {
        drawHand(canvas, entry);
    } else if (art == "backarm") {
        drawBackArm(canvas, entry);
    } else if (art == "portrait" || art == "photo" || art == "snapshot") {
        drawPortrait(canvas, entry, art != "portrait", index);
    } else if (art == "thug") {
        drawThug(canvas, index);
    } else if (art == "gun") {
        std::string weapon = entry.get("weapon");
        int w = canvas.width(), h = canvas.height();
        // Each gun gets four fifths of the width and three quarters of the height: on 40x20 that
        // is 32x15. The back one goes in at (8, 5), the front one at (0, 0) over it.
        if (entry.getInt("pair")) {
            // Two of them, one behind the other.
            Canvas one(w * 4 / 5, h * 3 / 4);
            WeaponPainter::drawIcon(one, weapon);
            canvas.draw(one, w - one.width(), h - one.height());
            canvas.draw(one, 0, 0);
        } else if (isTomsGun(weapon)) {
            WeaponPainter::drawIcon(canvas, weapon);
        } else {
            // Drawn level at half height, from 6 pixels inside the left edge to 4 inside the
            // right, which leaves space for thick barrels and the rim.
            Canvas gun(w, h);
            drawWeapon(gun, weapon, 6, h / 2, w - 4, h / 2);
            gun.outline(Palette::outline());
            canvas.draw(gun, 0, 0);
        }
    } else {
        return false;
    }
    return true;
}
