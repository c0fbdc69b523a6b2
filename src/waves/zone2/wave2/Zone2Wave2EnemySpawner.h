#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 2, wave 2.
class Zone2Wave2EnemySpawner final : public CareerWaveSpawner<Zone2Wave2EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 63> entries;
};
