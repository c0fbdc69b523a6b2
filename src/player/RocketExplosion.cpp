/*
 * Plays a blast with its sound, shifts it along with the scroll, and takes it out when the
 * animation ends.
 */
#include "player/RocketExplosion.h"

#include "framework/GameSprite.h"
#include "state/Audio.h"
#include "state/GameState.h"

RocketExplosion* RocketExplosion::create() {
    return engine::createAutoreleased<RocketExplosion>();
}

void RocketExplosion::postConstruct() {
    getGameSprite()->setSprite("sprite_explosions", "explosionA", 9);
    Audio::playExplosion("sfx_rocket_explode.m4a");
}

void RocketExplosion::step(float dt) {
    // Moved first, so Bullet's step works from the new position.
    setPositionX(getPositionX() - GameState::getInstance()->scrollSpeed);
    Bullet::step(dt);
}

void RocketExplosion::impact(GameObject*) {}

void RocketExplosion::animationEnd() {
    leaveParent();
}
