/*
 * Seeds the pool from the scene's `enemyToSpawn`, which must therefore be set before `init` runs.
 */
#include "survival/SurvivalFizzleBopModeEnemySpawner.h"

#include "survival/SurvivalFizzleBopModeScene.h"

void SurvivalFizzleBopModeEnemySpawner::fillStartPool() {
    const EnemyType::Value headCat =
        static_cast<EnemyType::Value>(SurvivalFizzleBopModeScene::enemyToSpawn);
    // The span points at a local, but `addToPool` copies the value before returning.
    addToPool({&headCat, 1}, 1);
    if (headCat == EnemyType::HEADCAT_MOPSY9) {
        const EnemyType::Value partner = EnemyType::HEADCAT_ZUB;
        addToPool({&partner, 1}, 1);
    }
}
