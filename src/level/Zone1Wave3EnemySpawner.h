/*
 * Declares a spawner for a 52-entry script; the array size must match the table's definition.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 3.
class Zone1Wave3EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone1Wave3EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 52> entries;
};
