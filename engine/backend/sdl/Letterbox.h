#pragma once

#include "engine/Geometry.h"

namespace engine {

// Where the design-size picture goes in the window: scaled by the largest whole factor that fits
// (pixel art stays crisp), or by the largest fraction when the window is smaller than the design
// size; centred, with black borders.
class Letterbox {
public:
    // `output` is the drawable size in real pixels.
    static Letterbox fit(Size output, Size design);

    // Top-left origin, in pixels.
    Rect picture() const { return dest; }
    float scale() const { return factor; }
    // A pixel of the window (y down) in design coordinates (y up). Points on the borders map too,
    // beyond the design edges.
    Vec2 toDesign(Vec2 pixel) const;

private:
    Rect dest;
    Size design;
    float factor = 1;
};

} // namespace engine
