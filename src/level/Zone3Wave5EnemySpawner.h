/*
 * Gives the scripted spawner one class-wide constant table, whose definition must match the
 * declared 14 entries.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 5.
class Zone3Wave5EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone3Wave5EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 14> entries;
};
