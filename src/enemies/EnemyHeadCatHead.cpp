/*
 * Runs the rider on a victim's head and settles which of the two is lost: shot off, it saves the
 * victim, but when the victim dies first the link is cut and the rider dies alone.
 */
#include "enemies/EnemyHeadCatHead.h"

#include "enemies/EnemyHeadCatZombie.h"
#include "enemies/EnemySpriteData.h"
#include "state/GameState.h"

namespace {
// Enough to finish any rider.
constexpr int fatalDamage = 999999;
} // namespace

void EnemyHeadCatHead::postConstruct() {
    LevelEnemy::postConstruct();
    baseGroundY = groundY;
}

void EnemyHeadCatHead::step(float dt) {
    if (health > 0) horizontalSpeed = GameState::getInstance()->scrollSpeed;
    if (health <= 0 && zombie != nullptr) {
        EnemyHeadCatZombie* victim = zombie;
        // Cleared first, so the rescue happens once.
        zombie = nullptr;
        victim->riderLost();
        victim->save();
    }
    LevelEnemy::step(dt);
}

void EnemyHeadCatHead::setStats() {
    health = 100;
    walkSpeed = 0;
    damage = 5;
    moneyValue = 0;
}

SpriteData EnemyHeadCatHead::getWalkAnimation() {
    return EnemySpriteData::headCatNormal;
}

SpriteData EnemyHeadCatHead::getDeathAnimation() {
    SpriteData firstFrame = getWalkAnimation();
    firstFrame.frameCount = 1;
    return firstFrame;
}

void EnemyHeadCatHead::setDistanceFromGround(float distance) {
    // Measured from the recorded base, so repeated calls do not add up.
    groundY = baseGroundY - distance;
}

void EnemyHeadCatHead::zombieIsDead() {
    // Without this, step would take the fatal damage for a rescue.
    zombie = nullptr;
    dealDamage(fatalDamage);
}
