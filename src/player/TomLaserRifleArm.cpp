/*
 * Turns the time the finger is held into bulletPower and spends it on one shot. While held, step
 * starts the charge and raises the power; release stops the growth but keeps the power, which
 * doShoot turns into strength and beam size and then resets. laserState tells animationEnd which
 * picture follows the one that just ended.
 */
#include "player/TomLaserRifleArm.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "player/TomSniperArm.h"
#include "state/GameState.h"

#include <algorithm>

engine::Vec2 TomLaserRifleArm::beamScale(float power) {
    // Power 24 gives 0.12 across but 0.5 along; a full 1500 gives 1.5 both ways.
    float scale = power < maxChargeThreshold ? power / chargingBeamScale : power / chargedBeamScale;
    return {std::max(minBeamLength, scale), scale};
}

TomLaserRifleArm* TomLaserRifleArm::create() {
    return engine::createAutoreleased<TomLaserRifleArm>();
}

bool TomLaserRifleArm::init() {
    if (!TomArmObject::init()) return false;
    redDot = TomSniperArm::createSight(WeaponData::weaponData[WEAPON_ID]);
    // step uses redDot unchecked, so an arm without its sight must fail here.
    if (redDot == nullptr) return false;
    addChild(redDot, sightZOrder);
    charging = false;
    bulletPower = baseBulletPower;
    laserState = STATE_IDLE;
    return true;
}

void TomLaserRifleArm::showArm(const char* baseName, int frames, int fps) {
    GameSprite* sprite = getGameSprite();
    sprite->setSprite("sprite_tom", baseName, frames);
    sprite->setFps(fps);
    sprite->setCollisionBox(armCollisionBox);
}

bool TomLaserRifleArm::onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) {
    TomArmObject::onGlobalTouchRelease(touch, event);
    charging = false;
    return false;
}

void TomLaserRifleArm::step(float dt) {
    TomArmObject::step(dt);
    redDot->setVisible(held);
    GameState* game = GameState::getInstance();
    // The charging test keeps the animation from restarting on each step; once begun, the charge
    // goes on even if the finger leaves the shoot area.
    if (held && !charging && withinShootArea({game->lastTouchX, game->lastTouchY})) {
        charging = true;
        showArm("laserRifleCharge", 9, chargeFramesPerSecond);
        laserState = STATE_CHARGING;
    }
    if (charging) {
        bulletPower += powerStep;
        // From 20, the 70th step reaches 300 and jumps to 1500; later steps are set back to
        // exactly 1500, which the equality test in fireWeapon relies on.
        if (bulletPower >= maxChargeThreshold) bulletPower = maxBulletPower;
    }
}

void TomLaserRifleArm::fireWeapon() {
    // Chosen before the base call, which may shoot at once and reset bulletPower.
    if (bulletPower == maxBulletPower)
        showArm("laserRifleMaxChargeFire", 9, 0);
    else
        showArm("laserRifle", 2, 0);
    laserState = STATE_FIRE;
    TomArmObject::fireWeapon();
}

void TomLaserRifleArm::doShoot() {
    Bullet* bullet = shootBullet();
    if (bullet != nullptr) {
        bullet->setStrength(static_cast<int>(bulletPower));
        GameSprite* sprite = bullet->getGameSprite();
        engine::Vec2 scale = beamScale(bulletPower);
        sprite->setScale(scale.x, scale.y);
        bullet->setPositionY(bullet->getPositionY() - sprite->getBoundingBox().size.height / 2);
        sprite->setSprite("sprite_bullets", "laserRifleBulletBig", 1);
        bullet->setPenetrating(true);
    }
    // Reset even when no bullet was made, so the next charge starts from the base power.
    bulletPower = baseBulletPower;
}

void TomLaserRifleArm::animationEnd() {
    if (laserState == STATE_FIRE) {
        showArm("laserRifle", 2, 0);
    } else if (laserState == STATE_CHARGING) {
        laserState = STATE_CHARGED;
        showArm("laserRifleMaxCharge", 3, fireFramesPerSecond);
    }
}
