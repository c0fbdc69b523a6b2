/*
 * Gives a walking cat half the plain walker's health and four times its walk speed, with equal
 * damage and money and its own animations.
 */
#include "enemies/EnemyStandardFast.h"

#include "enemies/EnemySpriteData.h"

void EnemyStandardFast::setStats() {
    health = 100;
    walkSpeed = 1.0f;
    damage = 5;
    moneyValue = 10;
}

SpriteData EnemyStandardFast::getWalkAnimation() {
    return EnemySpriteData::standardFastWalk;
}
SpriteData EnemyStandardFast::getAttackAnimation() {
    return EnemySpriteData::standardFastAttack;
}
SpriteData EnemyStandardFast::getDeathAnimation() {
    return EnemySpriteData::standardFastDeath;
}
