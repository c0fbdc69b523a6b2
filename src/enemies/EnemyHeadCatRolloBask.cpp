/*
 * Picks this enemy's walking and saved sheets from the shared sprite data.
 */
#include "enemies/EnemyHeadCatRolloBask.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatRolloBask::getWalkAnimation() {
    return EnemySpriteData::headCatRolloBask;
}
SpriteData EnemyHeadCatRolloBask::getSavedAnimation() {
    return EnemySpriteData::headCatRolloBaskSaved;
}
