/*
 * Sets the train up entirely in init, so the caller only has to add it to the area. PowerupShow
 * begins in init and ends in onRemove, and the two calls must stay paired.
 */
#include "pickups/ILikeTrains.h"

#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "pickups/PowerupShow.h"
#include "state/Audio.h"

namespace {
constexpr int trainFrames = 9;
} // namespace

bool ILikeTrains::init() {
    // A failed base init returns before the show begins, so nothing is left frozen.
    if (!Bullet::init()) return false;
    PowerupShow::begin(true, true);
    setStrength(trainStrength);
    setSpeed(trainSpeed);
    setDirection(0);
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_powerup", "iLikeTrains", trainFrames);
    sprite->setPlayWhenPaused(true);
    // Read after setSprite, since the collision box and the start position both depend on the
    // picture's size.
    engine::Size size = sprite->getBoundingBox().size;
    sprite->setCollisionBox({0, 0, size.width - tailTrim, size.height});
    setPosition(-size.width, VisualConstants::powerupBarPosition.y + 1);
    Audio::playExplosion("sfx_iLikeTrains.m4a");
    return true;
}

void ILikeTrains::update(float dt) {
    step(dt);
}

void ILikeTrains::impact(GameObject*) {}

void ILikeTrains::onRemove() {
    PowerupShow::end(true);
}
