/*
 * Draws a kind of cat by chance and brings it in at the right edge.
 */
#include "enemies/BossWaveCats.h"

#include "enemies/BossEnemy.h"
#include "framework/VisualConstants.h"
#include "level/EnemyPositionConstants.h"

int BossWaveCats::kindFor(float r, bool finalZone) {
    // Limits are cumulative: in zone 4 a draw of 0.25 passes 0.01, 0.1 and 0.2 and stops at 0.3,
    // HOVER_STRONG.
    for (const Row& row : rows)
        if (r <= (finalZone ? row.zone5UpTo : row.zone4UpTo)) return row.type;
    return otherwise.type;
}

void BossWaveCats::bringInOne(bool finalZone) {
    using P = EnemyPositionConstants;
    int type = kindFor(BossEnemy::random01(), finalZone);
    // The fallback kind is in no row, so its own flag is the default.
    bool flies = otherwise.flies;
    for (const Row& row : rows)
        if (row.type == type) flies = row.flies;
    float y = (flies ? P::POS_HOVER_OFFSET : 0) + P::POS_LOW +
              BossEnemy::random01() * (P::POS_HIGH - P::POS_LOW);
    BossEnemy::bringInCat(type, {VisualConstants::gameWidth, y});
}
