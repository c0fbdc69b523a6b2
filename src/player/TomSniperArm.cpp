/*
 * Adds a sight that shows while the finger is held, and narrows each bullet to a thin penetrating
 * line. createSight is static so the laser rifle can build the same sight from its own record.
 */
#include "player/TomSniperArm.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"

TomSniperArm* TomSniperArm::create() {
    return engine::createAutoreleased<TomSniperArm>();
}

GameSprite* TomSniperArm::createSight(const WeaponData& weapon) {
    GameSprite* sight = GameSprite::create();
    if (sight == nullptr) return nullptr;
    sight->setSprite("sprite_tom", "sniperRedDot", 1);
    sight->setScaleX(sightLength);
    sight->setOpacity(sightOpacity);
    sight->setPosition(weapon.muzzleOffset);
    // Hidden until the owning arm's step sees a held finger.
    sight->setVisible(false);
    return sight;
}

bool TomSniperArm::init() {
    if (!TomArmObject::init()) return false;
    redDot = createSight(WeaponData::weaponData[WEAPON_ID]);
    // step uses redDot unchecked, so init must fail without it.
    if (redDot == nullptr) return false;
    addChild(redDot);
    return true;
}

void TomSniperArm::step(float dt) {
    TomArmObject::step(dt);
    redDot->setVisible(held);
}

void TomSniperArm::doShoot() {
    Bullet* bullet = shootBullet();
    if (bullet == nullptr) return;
    GameSprite* sprite = bullet->getGameSprite();
    engine::Rect box = sprite->getCollisionBox();
    // Left edge and width are kept; vertically the box now runs from -1 to 2.
    sprite->setCollisionBox({box.origin.x, bulletHitBottom, box.size.width, bulletHitHeight});
    bullet->setPenetrating(true);
}
