/*
 * Paints a scene one frame at a time from the art in the manifest. The constructor picks out the
 * street's buildings and floor tiles; frame then lays down sky, street, actors and captions in
 * that order and fades the result at both ends. Art goes through picture, which paints it once and
 * keeps it for later frames. The composer holds references to the manifest and the scene, and
 * pointers to the manifest's entries, so both must outlive it and the manifest must stay
 * unchanged.
 */
#include "CutsceneComposer.h"

#include "Painter.h"
#include "TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Cutscene {

namespace {

// Buildings stand on the back edge of the ground, as they do in a wave.
constexpr int streetBase = 65;
constexpr float fadeSeconds = 0.5f;

Rgba col(const char* name) {
    return Palette::get(name);
}

void dim(Canvas& c, float keep) {
    int k = std::clamp(int(std::lround(keep * 255)), 0, 255);
    c.tint({uint8_t(k), uint8_t(k), uint8_t(k), 255});
}

} // namespace

// The pointer leads into the list kept by scenes(), so it stays good for the rest of the run; an
// unknown name gives nullptr.
const Scene* find(const std::string& video) {
    for (const Scene& s : scenes())
        if (video == s.video) return &s;
    return nullptr;
}

Composer::Composer(const Manifest& m, const Scene& s) : manifest(m), scene(s) {
    auto collect = [&](const char* sheet, const char* art, std::vector<const FrameEntry*>& out) {
        if (sheet == nullptr) return;
        for (const SheetEntry& sh : manifest.sheets)
            if (sh.name == sheet)
                for (const FrameEntry& f : sh.frames)
                    if (f.art == art) out.push_back(&f);
    };
    collect(scene.street, "building", buildings);
    collect(scene.floor != nullptr ? scene.floor : scene.street, "floor", tiles);
}

// An FNV-1a hash over the bytes of five frames spread through the scene: for 135 frames these are
// 0, 33, 67, 101 and 134.
std::string Composer::fingerprint() {
    unsigned h = 2166136261u;
    int n = frameCount();
    for (int i : {0, n / 4, n / 2, 3 * n / 4, n - 1})
        for (uint8_t b : frame(i).topDownRgba())
            h = (h ^ b) * 16777619u;
    char text[16];
    std::snprintf(text, sizeof text, "%08x", h);
    return text;
}

int Composer::frameCount() const {
    return std::max(1, int(std::lround(scene.seconds * fps)));
}

const FrameEntry* Composer::entry(const std::string& sheet, const std::string& frames) const {
    for (const SheetEntry& sh : manifest.sheets)
        if (sh.name == sheet)
            for (const FrameEntry& f : sh.frames)
                if (f.baseName == frames) return &f;
    return nullptr;
}

// The reference stays valid while the composer lives, as inserting into a std::map moves no other
// element. An unknown frame set gives a one-pixel canvas.
const Canvas& Composer::picture(const std::string& sheet, const std::string& frames, int index) {
    static const Canvas none(1, 1);
    std::string key = sheet + "/" + frames + "/" + std::to_string(index);
    auto it = painted.find(key);
    if (it != painted.end()) return it->second;
    const FrameEntry* f = entry(sheet, frames);
    if (f == nullptr) return none;
    Canvas c(f->width, f->height);
    Painter::paint(*f, index % f->count, c);
    return painted.emplace(key, std::move(c)).first->second;
}

void Composer::drawStreet(Canvas& c, float t) {
    float shift = scene.scroll * t;
    if (scene.skyline != nullptr) {
        std::string path = scene.skyline;
        std::string sheet = path.substr(0, path.find('/')),
                    frames = path.substr(path.find('/') + 1);
        const FrameEntry* f = entry(sheet, frames);
        if (f != nullptr) {
            const Canvas& back = picture(sheet, frames, 0);
            int y = f->getInt("top", height) - f->height;
            // Far away, so it moves at a third of the street's pace.
            int x = -int(std::lround(shift / 3)) % std::max(1, f->width);
            // x is at most 0 and more than one width to the left never happens, since the minus
            // binds before %: with a shift of 270 and a backdrop 80 wide, -90 % 80 is -10.
            for (int at = x; at < width; at += f->width)
                c.draw(back, at, y);
        }
    }
    if (!buildings.empty()) {
        // The pieces in turn, again and again, each overlapping the last by its overhang.
        int total = 0;
        for (const FrameEntry* b : buildings)
            total += b->width - b->getInt("overhang");
        // The row repeats every total points: pieces 100 and 80 wide, each with an overhang of 10,
        // repeat after 160, so a shift of 270 starts the row at -110. The widths must add up to
        // more than the overhangs, or x would never reach the right edge.
        int offset = int(std::lround(shift)) % std::max(1, total);
        for (int round = 0, x = -offset; x < width; ++round)
            for (const FrameEntry* b : buildings) {
                if (x >= width) break;
                int y = b->keys.count("top") ? b->getInt("top") - b->height : streetBase;
                if (x + b->width > 0) c.draw(picture(sheetOf(b), b->baseName, 0), x, y);
                x += b->width - b->getInt("overhang");
            }
    }
    if (!tiles.empty()) {
        int total = 0;
        for (const FrameEntry* f : tiles)
            total += f->width;
        int offset = int(std::lround(shift)) % std::max(1, total);
        for (int x = -offset; x < width;)
            for (const FrameEntry* f : tiles) {
                if (x >= width) break;
                c.draw(picture(sheetOf(f), f->baseName, 0), x, 0);
                x += f->width;
            }
    }
}

// Matches by address, so f must be one of the manifest's own entries; a copy would give an empty
// name.
std::string Composer::sheetOf(const FrameEntry* f) const {
    for (const SheetEntry& sh : manifest.sheets)
        for (const FrameEntry& g : sh.frames)
            if (&g == f) return sh.name;
    return {};
}

Canvas Composer::frame(int index) {
    float t = float(index) / fps;
    Canvas c(width, height);
    c.fill(col(scene.sky));
    drawStreet(c, t);
    // Actors in the scene's order: the later ones in front.
    for (const Actor& a : scene.actors) {
        // Both ends count: an actor ending at 3 seconds and one starting then are both drawn in
        // frame 45.
        if (t < a.t0 || t > a.t1) continue;
        float u = a.t1 > a.t0 ? (t - a.t0) / (a.t1 - a.t0) : 0;
        int x = int(std::lround(a.x0 + (a.x1 - a.x0) * u));
        int y = int(std::lround(a.y0 + (a.y1 - a.y0) * u));
        const FrameEntry* f = entry(a.sheet, a.frames);
        if (f == nullptr) continue;
        // An fps of 0 keeps the step at 0, which holds the first frame for things that do not
        // animate.
        int step = int((t - a.t0) * a.fps);
        int i = a.once ? std::min(step, f->count - 1) : step % f->count;
        const Canvas& art = picture(a.sheet, a.frames, i);
        c.draw(a.mirrored ? art.flippedX() : art, x, y);
    }
    for (const Caption& w : scene.captions) {
        if (t < w.t0 || t > w.t1) continue;
        int band = w.size + 8, y = int(w.y) - band / 2;
        c.rect(0, y, width, band, col("outline").withAlpha(200));
        c.rect(0, y, width, 1, col("yellow"));
        c.rect(0, y + band - 1, width, 1, col("yellow"));
        TextRenderer::getInstance().drawCentred(c, w.text, 8, y + 3, width - 16, band - 6,
                                                col("white"), w.size);
    }
    // In from black and out to black.
    float edge = std::min(t, scene.seconds - t);
    // Frame 0 has an edge of 0 and is black; the last of 135, at 8.93 seconds, has 0.067 left and
    // keeps about 13 percent.
    if (edge < fadeSeconds) dim(c, std::max(0.0f, edge / fadeSeconds));
    return c;
}

} // namespace Cutscene
