/*
 * Sets the plain walker's stats, animations and low hit box, leaving movement, attack and death to
 * LevelEnemy.
 */
#include "enemies/EnemyStandardNormal.h"

#include "enemies/EnemySpriteData.h"
#include "framework/GameSprite.h"

namespace {
constexpr engine::Rect walkerCollisionBox{0, 0, 32, 16};
} // namespace

void EnemyStandardNormal::step(float dt) {
    // Set again on every step because entering STATE_ALIVE installs the full 32 by 32 box.
    getGameSprite()->setCollisionBox(walkerCollisionBox);
    LevelEnemy::step(dt);
}

void EnemyStandardNormal::setStats() {
    health = 200;
    walkSpeed = 0.25f;
    damage = 5;
    moneyValue = 10;
}

SpriteData EnemyStandardNormal::getWalkAnimation() {
    return EnemySpriteData::standardNormalWalk;
}
SpriteData EnemyStandardNormal::getAttackAnimation() {
    return EnemySpriteData::standardNormalAttack;
}
SpriteData EnemyStandardNormal::getDeathAnimation() {
    return EnemySpriteData::standardNormalDeath;
}
