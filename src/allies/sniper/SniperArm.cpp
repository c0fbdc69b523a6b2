/*
 * Adds two things to the base arm: a sight hung just below the muzzle and shown only while held is
 * set, and rounds marked as penetrating.
 */
#include "allies/sniper/SniperArm.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "player/TomSniperArm.h"

bool SniperArm::init() {
    if (!TomArmObject::init()) return false;
    const WeaponData& rifle = WeaponData::weaponData[WEAPON_ID];
    redDot = TomSniperArm::createSight(rifle);
    if (redDot == nullptr) return false;
    redDot->setPosition(rifle.muzzleOffset - sightDrop);
    addChild(redDot);
    return true;
}

void SniperArm::step(float dt) {
    TomArmObject::step(dt);
    // Needs no null check, because init fails without a sight.
    redDot->setVisible(held);
}

void SniperArm::doShoot() {
    if (Bullet* bullet = shootBullet()) bullet->setPenetrating(true);
}
