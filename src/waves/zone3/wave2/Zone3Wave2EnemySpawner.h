#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 2.
class Zone3Wave2EnemySpawner final : public CareerWaveSpawner<Zone3Wave2EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 108> entries;
};
