/*
 * Uses its own walking sheet and doubles the basic rider's health to 200.
 */
#include "enemies/EnemyHeadCatStrong.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatStrong::getWalkAnimation() {
    return EnemySpriteData::headCatStrong;
}

void EnemyHeadCatStrong::setStats() {
    EnemyHeadCatHead::setStats();
    health = 200;
}
