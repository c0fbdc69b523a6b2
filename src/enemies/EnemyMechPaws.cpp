/*
 * Runs a slow, tough cat that stops at attackX, hits once as its attack animation ends, then walks
 * off half a second later. The stages are LevelEnemy's strike helpers, called from attack,
 * animationEnd and step in turn.
 */
#include "enemies/EnemyMechPaws.h"

#include "enemies/EnemySpriteData.h"
#include "state/GameState.h"

void EnemyMechPaws::postConstruct() {
    LevelEnemy::postConstruct();
    hasAttacked = false;
    leaveTimer = 0;
    leaveDelay = leaveAfterAttack;
}

void EnemyMechPaws::step(float dt) {
    leaveAfterStrike(hasAttacked, leaveTimer, leaveDelay, dt);
    LevelEnemy::step(dt);
    // The base step has already entered STATE_DEAD, which pays and counts the kill, so the body
    // can blow up in the same step. The parent test skips a cat which that step removed.
    if (getParent() != nullptr && health <= 0 && state != STATE_EXPLODING)
        setState(STATE_EXPLODING);
}

void EnemyMechPaws::attack() {
    stopToStrike(attackX, GameState::getInstance()->scrollSpeed, hasAttacked);
}

void EnemyMechPaws::animationEnd() {
    LevelEnemy::animationEnd();
    landStrike(hasAttacked, getStationaryAnimation());
}

void EnemyMechPaws::setStats() {
    health = 3000;
    walkSpeed = 0.05f;
    damage = 20;
    moneyValue = 100;
}

SpriteData EnemyMechPaws::getWalkAnimation() {
    return EnemySpriteData::mechPawsMove;
}
SpriteData EnemyMechPaws::getAttackAnimation() {
    return EnemySpriteData::mechPawsAttack;
}
SpriteData EnemyMechPaws::getDeathAnimation() {
    return EnemySpriteData::mechPawsStationary;
}
SpriteData EnemyMechPaws::getStationaryAnimation() {
    return EnemySpriteData::mechPawsStationary;
}
