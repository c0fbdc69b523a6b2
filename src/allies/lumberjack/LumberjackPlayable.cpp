/*
 * Adds a back arm to the usual body, lets the cannon choose its drawing, and moves both arms
 * together with the walk frames.
 */
#include "allies/lumberjack/LumberjackPlayable.h"

#include "allies/lumberjack/LumberjackArm.h"
#include "framework/GameSprite.h"

LumberjackPlayable* LumberjackPlayable::create() {
    return engine::createAutoreleased<LumberjackPlayable>();
}

TomArmObject* LumberjackPlayable::getArmObject() {
    return LumberjackArm::create();
}

void LumberjackPlayable::setArm() {
    PlayableBase::setArm();
    // Index 0 matches the offset passed to addSecondArm below, so repositionArm keeps measuring
    // from the spot where the arm was placed.
    secondArmOffsetIndex = 0;
    GameSprite* back = addSecondArm({"sprite_support_heavy", "lumberjackBackArm", 1}, backArmOrigin,
                                    getArmOffsets()[0], backArmZOrder);
    if (auto* cannon = dynamic_cast<LumberjackArm*>(arm)) cannon->setBackArm(back);
}

void LumberjackPlayable::repositionArm() {
    // A longer stride than Tom's: up on the first and fifth frames, down on the third and
    // seventh.
    int frame = getGameSprite()->getFrameIndex();
    float bob = 0;
    if (frame == 1 || frame == 5) bob = 1;
    if (frame == 3 || frame == 7) bob = -2;
    std::array<engine::Vec2, 2> offsets = getArmOffsets();
    // The bob is added to the stored offset, not to the current position, so it cannot build up
    // from stride to stride.
    if (arm != nullptr) arm->setPosition(offsets[armOffsetIndex] + engine::Vec2(0, bob));
    if (secondArm != nullptr)
        secondArm->setPosition(offsets[secondArmOffsetIndex] + engine::Vec2(0, bob));
}
