/*
 * Gives the inherited shot a faster animation and a penetrating bullet.
 */
#include "player/TomChristmasCaneArm.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"

TomChristmasCaneArm* TomChristmasCaneArm::create() {
    return engine::createAutoreleased<TomChristmasCaneArm>();
}

void TomChristmasCaneArm::fireWeapon() {
    TomArmObject::fireWeapon();
    // Set after the base call, which starts the animation, so this rate holds.
    getGameSprite()->setFps(swingFramesPerSecond);
}

void TomChristmasCaneArm::doShoot() {
    if (Bullet* bullet = shootBullet()) bullet->setPenetrating(true);
}
