#pragma once

#include "Canvas.h"
#include "Manifest.h"

// Bullets, explosions, crates, vehicles and the powerups' props.
class EffectPainter {
public:
    static bool paint(const FrameSpec& spec, int index, Canvas& canvas);
};
