/*
 * Fires pellets and slides the free hand with the gun: a 30 degree turn moves it 2 points.
 */
#include "allies/renegade/RenegadeArm.h"

#include "framework/GameSprite.h"

void RenegadeArm::facePosition(engine::Vec2 point) {
    TomArmObject::facePosition(point);
    if (leftArm != nullptr)
        leftArm->setPosition(leftArmRest + engine::Vec2(getRotation() / leftArmDegreesPerPoint, 0));
}

void RenegadeArm::doShoot() {
    shootPellets();
}
