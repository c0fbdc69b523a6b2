/*
 * Picks this enemy's walking sheet from the shared sprite data.
 */
#include "enemies/EnemyHeadCatNormal.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatNormal::getWalkAnimation() {
    return EnemySpriteData::headCatNormal;
}
