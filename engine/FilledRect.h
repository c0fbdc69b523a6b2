#pragma once

#include "engine/Node.h"

namespace engine {

// A rectangle of one colour over its content size, at its opacity: covers, dimming, bands. Drawn
// as a filled rectangle, which costs next to nothing where a picture stretched over the screen is
// scaled and blended pixel by pixel.
class FilledRect : public Node {
public:
    static FilledRect* create(Size size, Color3B color);
    bool init(Size size, Color3B color);

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

} // namespace engine
