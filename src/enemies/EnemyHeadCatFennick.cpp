/*
 * Picks this enemy's walking and saved sheets from the shared sprite data.
 */
#include "enemies/EnemyHeadCatFennick.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatFennick::getWalkAnimation() {
    return EnemySpriteData::headCatFennick;
}
SpriteData EnemyHeadCatFennick::getSavedAnimation() {
    return EnemySpriteData::headCatFennickSaved;
}
