/*
 * Carries a hurled car through rise, throw and explosion, moving it by fixed amounts per step
 * rather than by dt. The step turns it over at one height and blows it up at a lower one, or
 * sooner if shots use up its health, and animationEnd removes it once the explosion has played.
 */
#include "enemies/boss3/ThrowableObject.h"

#include "framework/GameSprite.h"
#include "player/Bullet.h"
#include "state/GameState.h"

namespace {
constexpr float riseSpeed = 1;
constexpr float throwSpeedX = -5;
constexpr float throwSpeedY = -3;
// Thrown objects fly in front of everything on the roof.
constexpr int thrownZOrder = 4000;
// With the boss dead everything in the air drops.
constexpr float dropAcceleration = 0.2f;
} // namespace

ThrowableObject* ThrowableObject::create() {
    return engine::createAutoreleased<ThrowableObject>();
}

void ThrowableObject::setStats() {
    health = 300;
    damage = 30;
}

void ThrowableObject::postConstruct() {
    setStats();
    scheduleUpdate();
    getGameSprite()->setSprite("sprite_boss3", "boss3CarBlue", 1);
    state = STATE_RISING;
    verticalSpeed = riseSpeed;
    horizontalSpeed = 0;
}

void ThrowableObject::update(float dt) {
    stepUnlessPaused(dt);
}

void ThrowableObject::explode() {
    getGameSprite()->setSprite("sprite_explosions", "explosionA", 9);
    horizontalSpeed = 0;
    verticalSpeed = 0;
    state = STATE_EXPLODE;
}

void ThrowableObject::step(float) {
    GameState* game = GameState::getInstance();
    // Turning at exactly 150 and dropping 3 a step, it needs 34 moves to reach 48, the first
    // height not above 50, and has by then gone 170 to the left.
    if (state == STATE_RISING && getPositionY() >= raiseToY) {
        verticalSpeed = throwSpeedY;
        horizontalSpeed = throwSpeedX;
        if (getParent() != nullptr) getParent()->reorderChild(this, thrownZOrder);
        state = STATE_THROWN;
    } else if (state == STATE_THROWN && getPositionY() <= throwToY) {
        explode();
        // A car still falling after its thrower has gone hurts nobody.
        if (game->bossHealth >= 1) dealDamageToPlayer(static_cast<int>(damage));
    }
    // A car that landed just above is already exploding, so it takes no more shots.
    if (state == STATE_THROWN) {
        hits.forEachHit(this, [this](Bullet& bullet) {
            dealDamage(bullet.getStrength());
            bullet.impact(this);
        });
        if (health <= 0) explode();
    }
    setPosition(getPositionX() + horizontalSpeed, getPositionY() + verticalSpeed);
    if (game->bossHealth <= 0) {
        horizontalSpeed = 0;
        verticalSpeed -= dropAcceleration;
    }
}

void ThrowableObject::animationEnd() {
    if (state != STATE_EXPLODE) return;
    unscheduleUpdate();
    // The callback is cleared before removeFromParent, which may drop the last reference to this
    // object.
    getGameSprite()->setAnimationFinishedCallbackObject(nullptr);
    removeFromParent();
}
