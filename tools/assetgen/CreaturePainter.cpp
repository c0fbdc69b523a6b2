/*
 * Draws cats, cat machines, a pug and the bosses into sprite frames. paint chooses a helper by the
 * entry's art name, and the helper builds the creature on a scratch Canvas, outlines it and copies
 * it to the target. drawCat is the shared body for the standard, hover and rider cats and for two
 * of the bosses; the mechs and the pug are put together from shapes directly. Effects that should
 * have no dark rim, such as the hover cat's laser glow, are painted on the target after the copy.
 */
#include "CreaturePainter.h"

#include "TextRenderer.h"

#include <algorithm>
#include <cmath>

namespace {

Rgba col(const std::string& name) {
    return Palette::get(name);
}

// Cats wear colours of their own that no scenery uses, so none ever melts into the wall or door
// behind it.
Rgba furOf(const std::string& kind) {
    // Each colour answers to a long and a short kind name, and any other kind falls through to
    // ginger.
    if (kind == "standardStrong" || kind == "strong") return Palette::get("catcrimson");
    if (kind == "standardFast" || kind == "fast") return Palette::get("catlemon");
    return Palette::get("catginger");
}

void drawEye(Canvas& c, int x, int y, bool dead) {
    if (dead) {
        c.set(x - 1, y - 1, col("black"));
        c.set(x + 1, y + 1, col("black"));
        c.set(x + 1, y - 1, col("black"));
        c.set(x - 1, y + 1, col("black"));
        c.set(x, y, col("black"));
        return;
    }
    c.rect(x - 1, y - 1, 3, 3, col("yellow"));
    c.set(x, y, col("black"));
    c.set(x, y - 1, col("black"));
}

void drawStandard(Canvas& canvas, const FrameEntry& entry, int index) {
    std::string kind = entry.get("kind"), pose = entry.get("pose");
    int w = canvas.width(), h = canvas.height();
    Rgba fur = furOf(kind);
    Canvas cat(w, h);
    if (pose == "death") {
        CreaturePainter::drawCat(cat, 1, 1, w - 2, h - 4, fur, -1, false, true);
        cat.outline(Palette::outline());
        // Each frame turns the cat another 45 degrees clockwise about the centre, so 8 frames make
        // a full turn. The rim was added before and turns with it. The last two frames are greyed.
        Canvas spun = cat.rotated(-45.0 * index, w / 2.0, h / 2.0);
        if (index >= entry.count - 2) spun.tint({190, 190, 190, 255});
        canvas.draw(spun, 0, 0);
        return;
    }
    bool attack = pose == "attack";
    // The lunge is subtracted from x because cats face left. Indexes 0 to 5 give 0, 1, 2, 2, 1, 0,
    // so the cat springs forward and comes back.
    int lunge = attack ? int(std::lround(2 * std::sin(index * M_PI / 5))) : 0;
    CreaturePainter::drawCat(cat, 1 - lunge, 1, w - 2, h - 3, fur, index, attack, true);
    cat.outline(Palette::outline());
    canvas.draw(cat, 0, 0);
}

// The cat hangs without legs, and its rotor and flame alternate between two sizes to look alive.
// In death the rotor shrinks, the flame goes out and the outlined picture turns 30 degrees
// clockwise per frame.
void drawHover(Canvas& canvas, const FrameEntry& entry, int index) {
    std::string pose = entry.get("pose");
    int w = canvas.width(), h = canvas.height();
    Canvas cat(w, h);
    Rgba fur = col("catscarlet");
    bool dead = pose == "death";
    CreaturePainter::drawCat(cat, 2, 4, w - 6, h - 14, fur, -1, pose == "charge", false);
    // The jet pack and its rotor make the hover family.
    cat.rect(w / 2 - 3, h - 12, 6, 3, col("steel"));
    cat.line(w / 2, h - 9, w / 2, h - 5, col("darkgrey"), 2);
    // This is half the rotor's length. With w 48, odd frames use 22 and even ones 16, which reads
    // as spinning.
    int blade = dead ? 4 : ((index % 2) ? w / 2 - 2 : w / 3);
    cat.rect(w / 2 - blade, h - 4, 2 * blade, 2, col("steel"));
    if (!dead) {
        int flame = 2 + index % 2;
        cat.triangle(w / 2 + 4, 6, w / 2 + 8, 6, w / 2 + 6, 6 - flame - 2, col("yellow"));
    }
    cat.outline(Palette::outline());
    if (dead) cat = cat.rotated(-30.0 * index, w / 2.0, h / 2.0);
    canvas.draw(cat, 0, 0);
    if (pose == "charge") {
        // The laser eye charges up at the point the laser is fixed to.
        int r = 1 + index * 4 / std::max(1, entry.count);
        canvas.disc(5, 27, r + 1, col("white").withAlpha(140));
        canvas.disc(5, 27, r, col("red"));
    }
}

void drawMech(Canvas& canvas, const FrameEntry& entry, int index) {
    bool attack = entry.get("pose") == "attack";
    int w = canvas.width(), h = canvas.height();
    Canvas mech(w, h);
    Rgba plate = col("steel"), dark = col("darkgrey");
    int bodyY = 12, bodyH = h - 24;
    for (int leg = 0; leg < 4; ++leg) {
        // Four legs are spread evenly: w 62 puts them at 6, 22, 38 and 54. Neighbours step in
        // opposite phase because the parity includes the leg number.
        int lx = 6 + leg * (w - 14) / 3;
        int step = ((index + leg) % 2) ? 3 : 0;
        mech.line(lx, bodyY + 2, lx - 2 + step, 1, dark, 3);
        mech.rect(lx - 4 + step, 0, 6, 2, col("black"));
    }
    mech.rect(4, bodyY, w - 12, bodyH, plate);
    mech.rect(6, bodyY + 2, w - 16, 3, dark);
    for (int r = 0; r < 3; ++r)
        mech.set(10 + r * 8, bodyY + bodyH - 3, col("darkgrey"));
    // The head sits at the left end and overlaps the top 4 rows of the body, so no gap shows
    // between them.
    int hx = 2, hy = bodyY + bodyH - 4;
    mech.rect(hx, hy, 14, 12, plate);
    mech.triangle(hx, hy + 11, hx + 4, hy + 11, hx + 2, hy + 16, plate);
    mech.triangle(hx + 9, hy + 11, hx + 13, hy + 11, hx + 11, hy + 16, plate);
    mech.rect(hx + 2, hy + 5, 5, 3, col("red"));
    mech.line(w - 8, bodyY + bodyH - 2, w - 2, bodyY + bodyH + 6, dark, 2);
    if (attack) {
        // The claw's end moves left through x 6, 3 and 0 and then starts again.
        int reach = index % 3 * 3;
        mech.line(hx + 4, bodyY + 4, hx - 2 - reach + 6, bodyY + 10, dark, 3);
        mech.triangle(0, bodyY + 8, 4, bodyY + 12, 0, bodyY + 14, col("white"));
    }
    mech.outline(Palette::outline());
    canvas.draw(mech, 0, 0);
}

void drawRider(Canvas& canvas, const FrameEntry& entry, int index) {
    int w = canvas.width(), h = canvas.height();
    Canvas cat(w, h);
    Rgba fur = furOf(entry.get("kind"));
    // The body rises one pixel on odd frames and bites on every fourth. It has no legs of its own;
    // the two lines below reach down to y = 0 instead.
    CreaturePainter::drawCat(cat, 1, 1 + (index % 2), w - 2, h - 4, fur, -1, index % 4 == 3, false);
    // Paws gripping the victim's head.
    cat.line(4, 3, 3, 0, fur, 2);
    cat.line(w - 6, 3, w - 5, 0, fur, 2);
    cat.outline(Palette::outline());
    canvas.draw(cat, 0, 0);
}

// The pug faces right, unlike the cats, and takes nothing from the entry but the frame number.
// Alternate legs, the tail tip and the fuse's flame change with the parity of index.
void drawPug(Canvas& canvas, int index) {
    int w = canvas.width(), h = canvas.height();
    Canvas dog(w, h);
    Rgba fawn = col("cream").darker(10);
    for (int leg = 0; leg < 4; ++leg) {
        int lx = 7 + leg * 6, step = ((index + leg) % 2) ? 2 : -1;
        dog.line(lx, 7, lx + step, 1, fawn.darker(15), 3);
    }
    dog.ellipse(w / 2 - 3, 11, 10, 6, fawn);
    dog.disc(w - 9, 15, 6, fawn);
    dog.ellipse(w - 5, 13, 3, 2, col("black"));
    dog.set(w - 9, 17, col("black"));
    dog.disc(w - 12, 20, 2, col("black"));
    // The bomb strapped on its back, with a burning fuse.
    dog.disc(w / 2 - 5, 19, 5, col("black"));
    dog.line(w / 2 - 5, 24, w / 2 - 2, h - 1, col("brown"));
    dog.set(w / 2 - 2 + (index % 2), h - 1, col("yellow"));
    dog.line(3, 12, 1, 15 + index % 2, fawn, 2);
    dog.outline(Palette::outline());
    canvas.draw(dog, 0, 0);
}

// A glint that circles (x, y) one step per frame, so no two frames of a boss look the same.
void spark(Canvas& c, int x, int y, int r, int index, int count, Rgba colour) {
    // The glint makes one turn over the animation. With 8 frames and radius 5, index 2 is a
    // quarter turn and lies 5 pixels above the centre.
    double a = index * 2.0 * M_PI / std::max(2, count);
    c.disc(x + int(std::lround(std::cos(a) * r)), y + int(std::lround(std::sin(a) * r)), 1, colour);
}

// Boss numbers 1, 3 and 4 have their own branches, and any other number gives the final mech with
// the label 5. The number is drawn last in each branch, over the body, and the outline is added
// once at the end.
void drawBoss(Canvas& canvas, const FrameEntry& entry, int index) {
    int w = canvas.width(), h = canvas.height();
    int boss = entry.getInt("boss", 1), stage = entry.getInt("stage", 1);
    std::string pose = entry.get("pose");
    Canvas b(w, h);
    // t runs from 0 on the first frame to 1 on the last. A single frame gets 0, which avoids a
    // division by zero.
    double t = entry.count > 1 ? double(index) / (entry.count - 1) : 0;
    auto label = [&](const std::string& text) {
        TextRenderer::getInstance().drawCentred(b, text, w / 4, h / 3, w / 2, h / 5, col("white"),
                                                14);
    };
    if (boss == 1) {
        // A fat cat that grows from a small one into a brute.
        double grow = pose == "small" ? 0.45 : pose == "transition" ? 0.45 + 0.55 * t : 1.0;
        int bw = int((w - 8) * grow), bh = int((h - 8) * grow);
        int bob = pose == "idle" ? index % 2 : 0;
        CreaturePainter::drawCat(b, (w - bw) / 2, 2 + bob, bw, bh, col("purple"), -1,
                                 pose == "taunt" && index % 2, true);
        if (pose == "pickup" || pose == "throw") {
            // The hand climbs from a third of the height by another half of it, in both pickup and
            // throw.
            int lift = int(t * (h / 2));
            b.line(w / 2, h / 2, w / 2 - 14, h / 3 + lift, col("purple").darker(40), 4);
            b.disc(w / 2 - 14, h / 3 + lift, 3, col("pink"));
        }
        // The turn comes before the glint and the label, so these stay upright and in place.
        if (pose == "death") b = b.rotated(15.0 * index, w / 2.0, 4);
        spark(b, w / 2, h - 8, 5, index, entry.count, col("yellow"));
        label("1");
    } else if (boss == 3) {
        int bob = index % 2;
        // The translucent bubble goes first, so the cat is drawn over it at full strength. Both
        // take the same bob and move together.
        b.disc(w / 2, h / 2 + bob, w / 2 - 6, col("glass").withAlpha(120));
        CreaturePainter::drawCat(b, w / 4, h / 4 + bob, w / 2, h / 2, col("pink"), -1, false,
                                 false);
        spark(b, w / 2, h / 2 + bob, w / 2 - 8, index, entry.count, col("white"));
        label("3");
    } else if (boss == 4) {
        // The crouch is 0 at both ends of a jump and 10 halfway. The body loses height by it and
        // the parts higher up move down by it, while the base stays at y = 0.
        int crouch = pose == "jumpback" || pose == "jumpforward" ? int(10 * std::sin(t * M_PI)) : 0;
        b.rect(78, 0, 40, h - 20 - crouch, col("steel"));
        b.rect(72, h - 44 - crouch, 52, 26, col("hull"));
        b.triangle(74, h - 18 - crouch, 84, h - 18 - crouch, 79, h - 6 - crouch, col("hull"));
        b.triangle(112, h - 18 - crouch, 122, h - 18 - crouch, 117, h - 6 - crouch, col("hull"));
        b.rect(80, h - 34 - crouch, 12, 5, col("red"));
        int gunY = 100 - crouch;
        b.rect(52, gunY - 3, 30, 7, col("darkgrey"));
        if (pose == "chargelaser" || pose == "fire") {
            // Charging grows slowly and firing fast: index 4 gives radius 2 and 12.
            int r = pose == "fire" ? 4 + 2 * index : 1 + index / 4;
            b.disc(56, gunY, r, col("red"));
            spark(b, 56, gunY, r + 3, index, entry.count, col("yellow"));
        }
        if (pose == "jumpback" || pose == "jumpforward")
            spark(b, 98, 6, 6, index, entry.count, col("grey"));
        if (pose == "pointing") b.line(80, h - 40, 60 - index * 2, h - 30, col("steel"), 4);
        label("4");
    } else {
        // The final mech, a tank of a cat that grows meaner each stage.
        Rgba hull = stage == 1 ? col("hull") : stage == 2 ? col("darkred") : col("black");
        // Landing starts 20 pixels up and settles to 0; the crouch pose goes from 0 to 12. The
        // feet stay at y = 0, so the legs change length as the body moves.
        int lift = pose == "land" ? int((1 - t) * 20) : pose == "crouch" ? int(t * 12) : 0;
        int baseY = 4 + lift;
        for (int leg = 0; leg < 4; ++leg) {
            int lx = 95 + leg * 45, step = ((index + leg) % 2) ? 4 : 0;
            b.line(lx, baseY + 30, lx - 6 + step, 0, col("darkgrey"), 6);
        }
        b.rect(85, baseY + 28, std::min(200, w - 90), 70, hull);
        b.rect(60, baseY + 60, 50, 40, hull.lighter(15));
        b.triangle(64, baseY + 98, 76, baseY + 98, 70, baseY + 118, hull.lighter(15));
        b.triangle(92, baseY + 98, 104, baseY + 98, 98, baseY + 118, hull.lighter(15));
        b.rect(66, baseY + 80, 14, 6, col("red"));
        b.rect(113, 62, 20, 16, col("darkgrey")); // rocket pods
        // The flash sits on the rocket pods, whose height is fixed rather than tied to baseY.
        if (pose == "fire" && index >= 9 && index <= 12) b.disc(110, 70, 6, col("yellow"));
        if (pose == "charge" || pose == "attack") {
            int r = 3 + (index % 6);
            b.disc(90, baseY + 48, r, col(stage == 3 ? "red" : "cyan"));
        }
        spark(b, 110, baseY + 50, 8, index, entry.count, col("yellow"));
        label("5");
    }
    b.outline(Palette::outline());
    canvas.draw(b, 0, 0);
}

} // namespace

// The cat faces left in a box with its lower-left corner at (x, y). Sizes follow from the box: 40
// by 30 gives legs of 7, a body 28 by 14 and a head radius of 9. A negative walkFrame holds legs
// and tail still, and legs = false lowers the body to y.
void CreaturePainter::drawCat(Canvas& c, int x, int y, int w, int h, Rgba fur, int walkFrame,
                              bool attacking, bool legs) {
    int legH = legs ? std::max(2, h / 4) : 0;
    int bodyX = x + w / 4, bodyY = y + legH, bodyW = w * 3 / 4 - 2, bodyH = std::max(3, h / 2 - 1);
    if (legs) {
        for (int leg = 0; leg < 4; ++leg) {
            int lx = bodyX + 2 + leg * (bodyW - 4) / 3;
            // A leg's cycle takes 10 frames, and the offset of 2.5 puts each leg a quarter cycle
            // ahead of the one before it.
            double phase = walkFrame < 0 ? 0 : std::sin((walkFrame + leg * 2.5) * M_PI / 5.0);
            int step = int(std::lround(phase * 2));
            Rgba legColour = leg % 2 ? fur.darker(20) : fur;
            c.line(lx, bodyY + 1, lx + step, y, legColour, std::max(2, w / 12));
        }
    }
    c.ellipse(bodyX + bodyW / 2, bodyY + bodyH / 2, bodyW / 2, bodyH / 2, fur);
    // Stripes: every cat of the street has them.
    for (int s = 1; s <= 3; ++s) {
        int sx = bodyX + s * bodyW / 4;
        c.line(sx, bodyY + bodyH - 1, sx + 1, bodyY + bodyH / 2, fur.darker(30));
    }
    int tailX = bodyX + bodyW - 1;
    // The tail tip stays on one side for two frames and then changes to the other.
    int wag = walkFrame < 0 ? 0 : (walkFrame % 4 < 2 ? 1 : -1);
    c.line(tailX, bodyY + bodyH / 2, tailX + w / 8 + wag, y + h - 2, fur, std::max(2, w / 14));
    int headR = std::max(3, std::min(h, w) * 3 / 10);
    int hx = x + headR, hy = bodyY + bodyH - 1 + headR / 3;
    // Ear tips rise headR + headR / 2 above hy, so this cap keeps them from passing y + h. In the
    // 40 by 30 box hy falls from y + 23 to y + 17.
    hy = std::min(hy, y + h - headR - headR / 2);
    c.disc(hx, hy, headR, fur);
    c.triangle(hx - headR, hy + headR / 3, hx - headR / 3, hy + headR - 1, hx - headR + 1,
               hy + headR + headR / 2, fur);
    c.triangle(hx + headR / 3, hy + headR - 1, hx + headR, hy + headR / 3, hx + headR - 1,
               hy + headR + headR / 2, fur);
    drawEye(c, hx - headR / 3, hy + 1, false);
    c.set(hx - headR + 1, hy - 1, Palette::get("pink"));
    // Mouth, fang and raised paw come last because the head disc would hide the mouth.
    if (attacking) {
        c.rect(hx - headR + 1, hy - headR / 2 - 1, headR, std::max(2, headR / 2),
               Palette::get("darkred"));
        c.set(hx - headR + 2, hy - headR / 2, Palette::get("white"));
        c.line(bodyX, bodyY + bodyH / 2, x, bodyY + bodyH, fur, 2);
        c.set(x, bodyY + bodyH + 1, Palette::get("white"));
    }
}

// A false result means the art name belongs to none of these creatures and the canvas is
// unchanged.
bool CreaturePainter::paint(const FrameEntry& entry, int index, Canvas& canvas) {
    const std::string& art = entry.art;
    if (art == "cat")
        drawStandard(canvas, entry, index);
    else if (art == "hovercat")
        drawHover(canvas, entry, index);
    else if (art == "mechcat")
        drawMech(canvas, entry, index);
    else if (art == "rider")
        drawRider(canvas, entry, index);
    else if (art == "pug")
        drawPug(canvas, index);
    else if (art == "boss")
        drawBoss(canvas, entry, index);
    else
        return false;
    return true;
}
