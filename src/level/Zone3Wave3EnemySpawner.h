/*
 * Gives the scripted spawner one class-wide constant table, whose definition must match the
 * declared 147 entries.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 3.
class Zone3Wave3EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone3Wave3EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 147> entries;
};
