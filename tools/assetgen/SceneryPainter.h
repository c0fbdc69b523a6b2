#pragma once

#include "Canvas.h"
#include "Manifest.h"

// The street and its rooms: house fronts, walls, floors and backdrops in muted colours, and the
// drawn menu backgrounds, map and paper.
class SceneryPainter {
public:
    static bool paint(const FrameEntry& entry, int index, Canvas& canvas);
};
