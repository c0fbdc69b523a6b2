/*
 * Fires by building a Rocket from the weapon's strength and speed and placing it at the muzzle
 * within the play area. The target comes from the virtual rocketTarget, so a subclass can aim
 * elsewhere and keep the same launch.
 */
#include "allies/soldier/SoldierArm.h"

#include "player/Rocket.h"
#include "state/GameState.h"

Bullet* SoldierArm::shootBullet(float angle) {
    engine::Node* area = gameAreaNode();
    // Without a play area there is nothing to fly in.
    if (area == nullptr) return nullptr;
    Rocket* rocket = Rocket::create();
    if (rocket == nullptr) return nullptr;
    rocket->setStrength(weapon.bulletStrength);
    rocket->setSpeed(static_cast<float>(weapon.bulletSpeed));
    rocket->setDirection(angle);
    rocket->addToParent(area, characterZOrder());
    rocket->setPosition(muzzleInArea(area));
    rocket->postConstruct();
    rocket->setTargetPosition(rocketTarget(area));
    return rocket;
}

engine::Vec2 SoldierArm::rocketTarget(engine::Node* area) {
    GameState* game = GameState::getInstance();
    // The finger is on the screen; the rocket flies in the area, lower on tall screens.
    return area->convertToNodeSpace({game->lastTouchX, game->lastTouchY});
}
