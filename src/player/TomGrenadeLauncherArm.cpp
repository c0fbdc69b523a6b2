#include "player/TomGrenadeLauncherArm.h"

#include "player/BulletGrenade.h"
#include "state/GameState.h"

TomGrenadeLauncherArm* TomGrenadeLauncherArm::create() {
    return engine::createAutoreleased<TomGrenadeLauncherArm>();
}

void TomGrenadeLauncherArm::facePosition(engine::Vec2 point) {
    // A point the arm does not turn to must not wind it further up on every step.
    if (!isInFront(point)) return;
    TomArmObject::facePosition(point);
    setRotation(getRotation() - upwardCorrection);
}

Bullet* TomGrenadeLauncherArm::shootBullet(float angle) {
    engine::Node* area = gameAreaNode();
    if (area == nullptr) return nullptr;
    BulletGrenade* grenade = BulletGrenade::create();
    if (grenade == nullptr) return nullptr;
    grenade->addToParent(area, characterZOrder());
    grenade->setPosition(muzzleInArea(area));
    grenade->setDirection(angle);
    GameState* game = GameState::getInstance();
    // The finger is on the screen; the grenade flies in the area, which sits lower on tall
    // screens.
    grenade->setTargetPosition(area->convertToNodeSpace({game->lastTouchX, game->lastTouchY}));
    grenade->setSpeed(static_cast<float>(weapon.bulletSpeed));
    return grenade;
}
