/*
 * Moves the car by fallSpeed on each update, regardless of dt; postConstruct zeroes the speed, so
 * set it afterwards, negative to fall.
 */
#include "enemies/boss1/DeathCar.h"

#include "framework/GameSprite.h"

DeathCar* DeathCar::create() {
    return engine::createAutoreleased<DeathCar>();
}

void DeathCar::postConstruct() {
    getGameSprite()->setSprite("sprite_boss1", "carRed", 1);
    fallSpeed = 0;
    scheduleUpdate();
}

void DeathCar::update(float) {
    setPositionY(getPositionY() + fallSpeed);
}
