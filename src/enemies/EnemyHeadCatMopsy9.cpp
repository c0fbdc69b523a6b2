/*
 * Picks this enemy's walking and saved sheets from the shared sprite data.
 */
#include "enemies/EnemyHeadCatMopsy9.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatMopsy9::getWalkAnimation() {
    return EnemySpriteData::headCatMopsy9;
}
SpriteData EnemyHeadCatMopsy9::getSavedAnimation() {
    return EnemySpriteData::headCatMopsy9Saved;
}
