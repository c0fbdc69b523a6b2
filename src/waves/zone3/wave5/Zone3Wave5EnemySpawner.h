#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 5.
class Zone3Wave5EnemySpawner final : public CareerWaveSpawner<Zone3Wave5EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 14> entries;
};
