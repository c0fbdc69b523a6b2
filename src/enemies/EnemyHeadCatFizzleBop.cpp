/*
 * Picks the walking and saved sheets and fits the head offset to the walk frame shown.
 */
#include "enemies/EnemyHeadCatFizzleBop.h"

#include "enemies/EnemySpriteData.h"
#include "framework/GameSprite.h"

SpriteData EnemyHeadCatFizzleBop::getWalkAnimation() {
    return EnemySpriteData::headCatFizzleBop;
}
SpriteData EnemyHeadCatFizzleBop::getSavedAnimation() {
    return EnemySpriteData::headCatFizzleBopSaved;
}

engine::Vec2 EnemyHeadCatFizzleBop::getHeadOffset() {
    // The bob repeats after five frames, so 0 and 5 share an offset.
    switch (getGameSprite()->getFrameIndex()) {
    case 0:
    case 5:
        return {16, 31};
    case 1:
    case 6:
        return {18, 31};
    case 3:
    case 8:
        return {12, 28};
    default:
        return {14, 30};
    }
}
