#pragma once

#include "Canvas.h"
#include "Manifest.h"

// The cats in all their families, the pug, and the bosses. Cats face left: they come at Tom.
class CreaturePainter {
public:
    static bool paint(const FrameEntry& entry, int index, Canvas& canvas);

    // A cat's body on four legs, facing left, filling the box (x, y, w, h); walkFrame < 0 stands.
    static void drawCat(Canvas& canvas, int x, int y, int w, int h, Rgba fur, int walkFrame,
                        bool attacking, bool legs);
};
