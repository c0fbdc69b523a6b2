#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 2, wave 1.
class Zone2Wave1EnemySpawner final : public CareerWaveSpawner<Zone2Wave1EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 71> entries;
};
