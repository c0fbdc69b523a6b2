#pragma once

#include "Canvas.h"
#include "Manifest.h"

// Bullets, explosions, crates, vehicles and the powerups' props.
class EffectPainter {
public:
    static bool paint(const FrameEntry& entry, int index, Canvas& canvas);
};
