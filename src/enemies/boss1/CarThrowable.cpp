/*
 * Runs one car through its phases: waiting, lifted, thrown and exploded. doLift schedules the
 * updates, doThrow lets gravity take over, and step ends the flight on landing or once bullets
 * have used up the health. Either end shows the explosion, and animationEnd then takes the car out
 * of the scene.
 */
#include "enemies/boss1/CarThrowable.h"

#include "enemies/boss1/Boss1.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "state/Audio.h"

#include <cstdlib>

CarThrowable* CarThrowable::create() {
    return engine::createAutoreleased<CarThrowable>();
}

bool CarThrowable::init() {
    if (!Enemy::init()) return false;
    carIndex = static_cast<int>(lrand48() % static_cast<long>(Boss1::carSprite.size()));
    getGameSprite()->setSprite(Boss1::carSprite[static_cast<size_t>(carIndex)]);
    return true;
}

void CarThrowable::setStats() {
    health = 400;
    damage = 30;
}

void CarThrowable::doLift() {
    phase = PHASE_LIFTED;
    scheduleUpdate();
}

void CarThrowable::doThrow() {
    fallSpeed = 0;
    phase = PHASE_THROWN;
}

void CarThrowable::blowUp() {
    getGameSprite()->setSprite("sprite_explosions", "explosionA", 9);
    getGameSprite()->setFrameIndex(0);
}

void CarThrowable::step(float) {
    if (phase == PHASE_THROWN) {
        // From a fallSpeed of 0 the first three steps drop the car by 0.2, 0.4 and 0.6, so 1.2 in
        // all.
        fallSpeed -= fallAcceleration;
        setPosition(getPositionX() + throwSpeedX, getPositionY() + fallSpeed);
        if (getPositionY() <= landingY) {
            phase = PHASE_EXPLODED;
            blowUp();
            dealDamageToPlayer();
        }
    }
    // A car that landed just above is already exploded and leaves here, so it can't blow up a
    // second time.
    if (phase != PHASE_LIFTED && phase != PHASE_THROWN) return;
    hits.forEachHitAmong(GameArea::getCurrentGameArea(), this, [this](Bullet& bullet) {
        dealDamage(bullet.getStrength());
        bullet.impact(this);
    });
    if (health > 0) return;
    blowUp();
    static const std::string sound = "sfx_explode3.m4a";
    Audio::playExplosion(sound);
    // This test needs the phase from before the blast, so the phase changes only afterwards.
    if (phase == PHASE_LIFTED && owner != nullptr) owner->dealDamage(ownerDamage);
    phase = PHASE_EXPLODED;
}

void CarThrowable::animationEnd() {
    if (phase != PHASE_EXPLODED) return;
    unscheduleUpdate();
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
