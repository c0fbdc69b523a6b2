/*
 * Dresses a grenade as a one-frame rocket, gives it a fixed starting target and schedules its
 * updates.
 */
#include "player/Rocket.h"

#include "framework/GameSprite.h"

Rocket* Rocket::create() {
    return engine::createAutoreleased<Rocket>();
}

void Rocket::postConstruct() {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_bullets", "soldierRocket", 1);
    sprite->setAnchorPoint({0, 0.5f});
    targetPosition = {280, 80};
    scheduleUpdate();
}
