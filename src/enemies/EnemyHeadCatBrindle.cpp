/*
 * Picks this enemy's walking and saved sheets from the shared sprite data.
 */
#include "enemies/EnemyHeadCatBrindle.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatBrindle::getWalkAnimation() {
    return EnemySpriteData::headCatBrindle;
}
SpriteData EnemyHeadCatBrindle::getSavedAnimation() {
    return EnemySpriteData::headCatBrindleSaved;
}
