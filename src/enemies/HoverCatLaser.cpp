/*
 * Shows a thin beam that widens, narrows and turns until its time is up, then removes itself.
 */
#include "enemies/HoverCatLaser.h"

#include "framework/GameSprite.h"

namespace {
constexpr float openTime = 0.1f;
constexpr float startRotation = 125;
constexpr float startScaleY = 0.01f;
// The beam sweeps slowly while it shows.
constexpr float sweepPerFrame = 0.5f;
} // namespace

void HoverCatLaser::postConstruct() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_bullets", "bulletHoverCatLaser", 1);
    sprite->setColor({255, 0, 0});
    sprite->setAnchorPoint({0, 0.5f});
    setRotation(startRotation);
    setScaleY(startScaleY);
    timer = 0;
    scheduleUpdate();
}

void HoverCatLaser::update(float dt) {
    timer += dt;
    // Scale changes by frame while the timer counts seconds: 0.01, 0.21, 0.41 and so on, so the
    // widest point depends on the frame rate.
    if (timer <= openTime)
        setScaleY(getScaleY() + scaleSpeed);
    else if (timer <= timeToDisplay)
        setScaleY(getScaleY() - scaleSpeed);
    setRotation(getRotation() + sweepPerFrame);
    if (timer >= timeToDisplay) {
        // Cleared first so the sprite cannot call back into a removed beam.
        getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
        removeFromParent();
    }
}
