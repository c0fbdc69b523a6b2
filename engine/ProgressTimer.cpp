/*
 * Draws a sprite's quad as a pie without adding the sprite as a child: init retains it, the
 * destructor releases it, and draw asks it for a fresh quad.
 */
#include "engine/ProgressTimer.h"

#include "engine/Sprite.h"

#include <algorithm>

namespace engine {

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return createAutoreleased<ProgressTimer>(sprite);
}

bool ProgressTimer::init(Sprite* s) {
    if (s == nullptr) return false;
    sprite = s;
    sprite->retain();
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(sprite->getContentSize());
    return true;
}

ProgressTimer::~ProgressTimer() {
    // Null when init refused a null sprite and createAutoreleased deletes the object.
    if (sprite != nullptr) sprite->release();
}

void ProgressTimer::setPercentage(float p) {
    percentage = std::clamp(p, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (sprite == nullptr || !sprite->isVisible()) return;
    renderer.drawRadial(sprite->makeQuad(), percentage, nodeToWorld, midpoint);
}

} // namespace engine
