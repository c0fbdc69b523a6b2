/*
 * Takes a money bag from the thug's hands through its flight to its burst. doThrow gives it an
 * upward speed and step pulls it down, checking for bullets until it bursts. Landing hurts Tom
 * while being shot doesn't, and both lead to burst and then animationEnd, which removes the bag.
 */
#include "enemies/boss2/CashThrowable.h"

#include "enemies/boss2/Boss2.h"
#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "state/GameState.h"

#include <cstdlib>

namespace {
constexpr int burstFrames = 6;
} // namespace

CashThrowable* CashThrowable::create() {
    return engine::createAutoreleased<CashThrowable>();
}

void CashThrowable::setStats() {
    health = 100;
    damage = 10;
}

void CashThrowable::doThrow() {
    health = 100;
    // lrand48 stays below 2147483648, so the speed is from 0 up to 2.5; a draw of 1073741824 gives
    // 1.25.
    fallSpeed = static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0 * maxFallSpeed);
    scheduleUpdate();
    getGameSprite()->setSprite(Boss2::moneyBag);
    phase = PHASE_THROWN;
}

void CashThrowable::update(float dt) {
    stepUnlessPaused(dt);
}

void CashThrowable::burst() {
    phase = PHASE_BURST;
    getGameSprite()->setSprite(Boss2::moneyBag.sheet, Boss2::moneyBag.baseName, burstFrames);
}

void CashThrowable::step(float) {
    if (phase == PHASE_THROWN) {
        fallSpeed -= fallAcceleration;
        setPosition(getPositionX() + throwSpeedX, getPositionY() + fallSpeed);
        if (getPositionY() <= landingY) {
            burst();
            dealDamageToPlayer();
        }
    }
    // Also catches a bag that landed in this very step, so bullets can't burst it again.
    if (phase == PHASE_BURST) return;
    hits.forEachHit(this, [this](Bullet& bullet) {
        dealDamage(bullet.getStrength());
        bullet.impact(this);
    });
    if (health <= 0) burst();
}

void CashThrowable::animationEnd() {
    if (phase != PHASE_BURST) return;
    unscheduleUpdate();
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
