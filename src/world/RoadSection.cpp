/*
 * Scrolls one road piece and swaps it for a new one at the far end once it is off screen.
 * Replacement comes last in the step because it can free the piece.
 */
#include "world/RoadSection.h"

#include "framework/GameSprite.h"
#include "state/GameState.h"
#include "world/RoadController.h"
#include "world/SectionSetup.h"

RoadSection* RoadSection::create() {
    return engine::createAutoreleased<RoadSection>();
}

bool RoadSection::init() {
    if (!GameObject::init()) return false;
    scheduleUpdate();
    return true;
}

void RoadSection::update(float dt) {
    stepUnlessPaused(dt);
}

void RoadSection::step(float) {
    float scrollSpeed = GameState::getInstance()->scrollSpeed;
    float x = getPositionX() - scrollSpeed;
    setPositionX(x);
    // Most steps leave the z-order as it was; only a change is worth moving the piece.
    int z = static_cast<int>(-x);
    if (getParent() != nullptr && z != getLocalZOrder()) getParent()->reorderChild(this, z);
    // Measured on the picture's own box, not on the width in the record.
    if (x <= -getGameSprite()->getBoundingBox().size.width)
        SectionSetup::replace(this, roadController, &RoadController::createRoadSection,
                              scrollSpeed);
}
