/*
 * Moves the car by Tom's walk speed on each step that isn't paused, so it stands still whenever
 * that speed is 0.
 */
#include "enemies/boss2/ChaseCar.h"

#include "framework/GameSprite.h"
#include "state/GameState.h"

ChaseCar* ChaseCar::create() {
    return engine::createAutoreleased<ChaseCar>();
}

void ChaseCar::postConstruct() {
    getGameSprite()->setSprite("sprite_boss2", "boss2ChaseCar", 4);
    scheduleUpdate();
}

void ChaseCar::update(float dt) {
    stepUnlessPaused(dt);
}

// It keeps pace with Tom.
void ChaseCar::step(float) {
    setPositionX(getPositionX() + GameState::getInstance()->playerWalkSpeed);
}
