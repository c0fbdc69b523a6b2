/*
 * Draws the node as one flat rectangle from its own origin, taking size, colour and opacity afresh
 * at every draw, so later changes to them show.
 */
#include "engine/FilledRect.h"

#include "engine/Renderer.h"

namespace engine {

FilledRect* FilledRect::create(Size size, Color3B color) {
    return createAutoreleased<FilledRect>(size, color);
}

bool FilledRect::init(Size size, Color3B color) {
    setContentSize(size);
    setColor(color);
    return true;
}

void FilledRect::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Color3B& c = getColor();
    renderer.drawRect(Rect(Vec2(), getContentSize()), Color4B{c.r, c.g, c.b, getOpacity()},
                      nodeToWorld);
}

} // namespace engine
