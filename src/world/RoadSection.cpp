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
    if (getParent() != nullptr) getParent()->reorderChild(this, static_cast<int>(-x));
    if (x <= -getGameSprite()->getBoundingBox().size.width)
        SectionSetup::replace(this, roadController, &RoadController::createRoadSection,
                              scrollSpeed);
}
