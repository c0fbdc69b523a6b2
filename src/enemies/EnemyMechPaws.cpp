#include "enemies/EnemyMechPaws.h"

#include "enemies/EnemySpriteData.h"
#include "framework/GameSprite.h"
#include "state/GameState.h"

void EnemyMechPaws::postConstruct() {
    LevelEnemy::postConstruct();
    hasAttacked = false;
    leaveTimer = 0;
    leaveDelay = leaveAfterAttack;
}

void EnemyMechPaws::step(float dt) {
    if (state == STATE_ALIVE && health > 0 && !damageDealt && hasAttacked) {
        leaveTimer += dt;
        if (leaveTimer >= leaveDelay) {
            damageDealt = true;
            getGameSprite()->setSprite(getWalkAnimation());
            horizontalSpeed = -walkSpeed;
        }
    }
    LevelEnemy::step(dt);
    if (getParent() != nullptr && health <= 0 && state != STATE_EXPLODING)
        setState(STATE_EXPLODING);
}

void EnemyMechPaws::attack() {
    if (attackStarted || damageDealt || getPositionX() > attackX) return;
    horizontalSpeed = GameState::getInstance()->scrollSpeed;
    attackStarted = true;
    if (!hasAttacked) getGameSprite()->setSprite(getAttackAnimation());
}

void EnemyMechPaws::animationEnd() {
    LevelEnemy::animationEnd();
    if (!attackStarted || damageDealt || health <= 0) return;
    getGameSprite()->setSprite(getStationaryAnimation());
    if (hasAttacked) return;
    hasAttacked = true;
    dealDamageToPlayer();
}

void EnemyMechPaws::setStats() {
    health = 3000;
    walkSpeed = 0.05f;
    damage = 20;
    moneyValue = 100;
}

SpriteData EnemyMechPaws::getWalkAnimation() { return EnemySpriteData::mechPawsMove; }
SpriteData EnemyMechPaws::getAttackAnimation() { return EnemySpriteData::mechPawsAttack; }
SpriteData EnemyMechPaws::getDeathAnimation() { return EnemySpriteData::mechPawsStationary; }
SpriteData EnemyMechPaws::getStationaryAnimation() { return EnemySpriteData::mechPawsStationary; }
