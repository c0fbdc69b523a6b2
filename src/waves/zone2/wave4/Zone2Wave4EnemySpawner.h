#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 2, wave 4.
class Zone2Wave4EnemySpawner final : public CareerWaveSpawner<Zone2Wave4EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 75> entries;
};
