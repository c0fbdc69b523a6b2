/*
 * Gives a walking cat 300 health and 15 damage, against the plain walker's 200 and 5, with the
 * same walk speed and money.
 */
#include "enemies/EnemyStandardStrong.h"

#include "enemies/EnemySpriteData.h"

void EnemyStandardStrong::setStats() {
    health = 300;
    walkSpeed = 0.25f;
    damage = 15;
    moneyValue = 10;
}

SpriteData EnemyStandardStrong::getWalkAnimation() {
    return EnemySpriteData::standardStrongWalk;
}
SpriteData EnemyStandardStrong::getAttackAnimation() {
    return EnemySpriteData::standardStrongAttack;
}
SpriteData EnemyStandardStrong::getDeathAnimation() {
    return EnemySpriteData::standardStrongDeath;
}
