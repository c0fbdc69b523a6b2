/*
 * Supplies the walking and saved pictures for one kind of head-cat victim.
 */
#include "enemies/EnemyHeadCatZub.h"

#include "enemies/EnemySpriteData.h"

SpriteData EnemyHeadCatZub::getWalkAnimation() {
    return EnemySpriteData::headCatZub;
}
SpriteData EnemyHeadCatZub::getSavedAnimation() {
    return EnemySpriteData::headCatZubSaved;
}
