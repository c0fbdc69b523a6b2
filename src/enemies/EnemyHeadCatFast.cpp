/*
 * Picks this enemy's walking sheet from the shared sprite data.
 */
#include "enemies/EnemyHeadCatFast.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatFast::getWalkAnimation() {
    return EnemySpriteData::headCatFast;
}
