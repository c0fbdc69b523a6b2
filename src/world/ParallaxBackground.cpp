/*
 * Shifts the backdrop by a share of the scroll speed; at the default ratio, 30 points of street
 * move it by one.
 */
#include "world/ParallaxBackground.h"

#include "state/GameState.h"

ParallaxBackground* ParallaxBackground::create() {
    return engine::createAutoreleased<ParallaxBackground>();
}

void ParallaxBackground::postConstruct() {
    scheduleUpdate();
}

void ParallaxBackground::update(float dt) {
    stepUnlessPaused(dt);
}

void ParallaxBackground::step(float) {
    setPositionX(getPositionX() - GameState::getInstance()->scrollSpeed * movementRatio);
}
