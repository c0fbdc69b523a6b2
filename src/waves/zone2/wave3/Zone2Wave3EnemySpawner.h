#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 2, wave 3.
class Zone2Wave3EnemySpawner final : public CareerWaveSpawner<Zone2Wave3EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 64> entries;
};
