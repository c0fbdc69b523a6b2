/*
 * Computes the scale and rectangle that fit a design-size picture into an output, and maps output
 * pixels back through the same two values.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Size output, Size design) {
    Letterbox box;
    box.design = design;
    // The factor stays 1 here, so toDesign can still divide by it.
    if (design.width <= 0 || design.height <= 0 || output.width <= 0 || output.height <= 0) {
        box.dest = Rect(0, 0, std::max(0.0f, output.width), std::max(0.0f, output.height));
        return box;
    }
    float exact = std::min(output.width / design.width, output.height / design.height);
    // An 800x450 design in a 1920x1080 output fits 2.4 times, floored to 2: the picture is
    // 1600x900 with borders of 160 and 90 pixels.
    box.factor = exact >= 1 ? std::floor(exact) : exact;
    float w = design.width * box.factor;
    float h = design.height * box.factor;
    // Whole-pixel borders keep every design pixel the same size on screen.
    box.dest = Rect(std::floor((output.width - w) / 2), std::floor((output.height - h) / 2), w, h);
    return box;
}

Vec2 Letterbox::toDesign(Vec2 pixel) const {
    float x = (pixel.x - dest.origin.x) / factor;
    float yDown = (pixel.y - dest.origin.y) / factor;
    return {x, design.height - yDown};
}

} // namespace engine
