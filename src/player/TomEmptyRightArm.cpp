/*
 * Shows one still frame picked by the shared damage stage, and polls that stage every update so
 * the hand changes along with the body.
 */
#include "player/TomEmptyRightArm.h"

#include "player/PlayableBase.h"

#include <array>

namespace {

constexpr std::array<const char*, 4> stageFrames = {"tomEmptyRight", "tomEmptyRightDamage1",
                                                    "tomEmptyRightDamage2", "tomEmptyRightDamage3"};

} // namespace

TomEmptyRightArm* TomEmptyRightArm::create() {
    return engine::createAutoreleased<TomEmptyRightArm>();
}

bool TomEmptyRightArm::init() {
    if (!GameSprite::init()) return false;
    // The stage indexes stageFrames directly, so it has to stay within 0..3.
    shownStage = PlayableBase::damageStage();
    setSprite("sprite_tom", stageFrames[shownStage], 1);
    setOrigin(handOrigin);
    return true;
}

void TomEmptyRightArm::update(float dt) {
    GameSprite::update(dt);
    int stage = PlayableBase::damageStage();
    if (stage == shownStage) return;
    shownStage = stage;
    // Read before setSprite and put back after it, so changing the picture leaves the frame index
    // as it was.
    int frame = getFrameIndex();
    setSprite("sprite_tom", stageFrames[stage], 1);
    setFrameIndex(frame);
}
