/*
 * Gives the scripted spawner one class-wide constant table, whose definition must match the
 * declared 112 entries.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 4.
class Zone3Wave4EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone3Wave4EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 112> entries;
};
