/*
 * Gives the scripted spawner one class-wide constant table, whose definition must match the
 * declared 104 entries.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 4, wave 1.
class Zone4Wave1EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone4Wave1EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 104> entries;
};
