/*
 * Hands out a wave's script one entry at a time: initWithScript must run first, and once nextEntry
 * reaches entryCount, getNextEnemy returns null.
 */
#include "level/ScriptedEnemySpawner.h"

bool ScriptedEnemySpawner::initWithScript(std::span<const EnemySpawnEntry> wave) {
    if (!EnemySpawner::init()) return false;
    // The span only views the table, so the table must outlive this spawner.
    script = wave;
    nextEntry = 0;
    entryCount = static_cast<int>(wave.size());
    return true;
}

const EnemySpawnEntry* ScriptedEnemySpawner::getNextEnemy() {
    if (!hasNextEnemy()) return nullptr;
    return &script[nextEntry++];
}

bool ScriptedEnemySpawner::hasNextEnemy() {
    return nextEntry <= entryCount - 1;
}
