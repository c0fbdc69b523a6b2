/*
 * Covers the screen with a white sprite that holds and then fades, over a slowed blast sound.
 * flashScreen hangs it on the area's parent and calls postConstruct, which starts the updates;
 * update goes from solid to fading, restarting the shared timer between them, and at the end
 * removes the node.
 */
#include "pickups/FlashExplosion.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "state/Audio.h"

#include "engine/Director.h"

#include <algorithm>

namespace {
// The blast at half pitch, a deep thud under the white.
constexpr float thudPitch = 0.5f;
} // namespace

void FlashExplosion::flashScreen() {
    GameArea* area = GameArea::getCurrentGameArea();
    engine::Node* layer = area != nullptr ? area->getParent() : nullptr;
    // With no area, or an area without a parent, there is neither flash nor sound.
    if (layer == nullptr) return;
    FlashExplosion* flash = create();
    if (flash == nullptr) return;
    layer->addChild(flash);
    flash->postConstruct();
}

void FlashExplosion::postConstruct() {
    Audio::play("sfx_explode3.m4a", Audio::explosionBaseVolume, thudPitch);
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_explosions", "explosionWhite", 1);
    // Stretched over the visible screen, whatever size the frame is.
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Size frame = sprite->getContentSize();
    // An empty frame would mean a division by zero, so it keeps its scale.
    if (frame.width > 0 && frame.height > 0)
        sprite->setScale(visible.width / frame.width, visible.height / frame.height);
    setPosition(0, 0);
    setLocalZOrder(depth);
    timer = 0;
    state = STATE_SOLID;
    scheduleUpdate();
}

void FlashExplosion::update(float dt) {
    timer += dt;
    if (state == STATE_SOLID) {
        if (timer >= whiteTime) {
            timer = 0;
            state = STATE_FADING;
        }
        return;
    }
    // Halfway through the fade left is about 0.5 and the opacity about 127. The clamp keeps a late
    // frame from going negative, which uint8_t can't hold.
    float left = std::max(0.0f, 1.0f - timer / fadeTime);
    getGameSprite()->setOpacity(static_cast<uint8_t>(left * 255));
    if (timer >= fadeTime) {
        getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
        unscheduleUpdate();
        removeFromParent();
    }
}
