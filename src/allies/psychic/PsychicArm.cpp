/*
 * Runs the hands through three states: a held finger starts the charge, the end of the charging
 * animation marks it full, and a shot returns them to rest.
 */
#include "allies/psychic/PsychicArm.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"

void PsychicArm::postConstruct() {
    TomArmObject::postConstruct();
    getGameSprite()->setFps(framesPerSecond);
    state = STATE_NOTCHARGING;
    power = basePower;
}

void PsychicArm::startCharging() {
    state = STATE_CHARGING;
    getGameSprite()->setSprite(weapon.armSprite.sheet, "psychicArmsCharging", 8);
    chargeStarted = true;
}

bool PsychicArm::takeChargeStarted() {
    bool started = chargeStarted;
    chargeStarted = false;
    return started;
}

void PsychicArm::showRestingHands() {
    getGameSprite()->setSprite(weapon.armSprite);
    state = STATE_NOTCHARGING;
}

void PsychicArm::step(float dt) {
    TomArmObject::step(dt);
    if (held && state == STATE_NOTCHARGING) startCharging();
    // Growth is per step, not scaled by dt, and includes the step that starts the charge: ten
    // steps take power from 20 to 70, which draws the orb at 0.35 scale.
    if (state == STATE_CHARGING) power += powerPerStep;
}

void PsychicArm::animationEnd() {
    if (state != STATE_CHARGING) return;
    getGameSprite()->setSprite(weapon.armSprite.sheet, "psychicArmsCharged", 8);
    state = STATE_CHARGED;
}

void PsychicArm::facePosition(engine::Vec2 point) {
    aimRotation(point, aimAngle);
}

void PsychicArm::doShoot() {
    if (Bullet* orb = shootBullet(aimAngle)) {
        orb->setStrength(static_cast<int>(power));
        orb->getGameSprite()->setScale(power / orbScaleDivisor);
        orb->setPenetrating(true);
    }
    // The charge is spent even when no orb was created.
    power = basePower;
    showRestingHands();
}
