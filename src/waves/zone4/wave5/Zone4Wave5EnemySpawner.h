#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 4, wave 5.
class Zone4Wave5EnemySpawner final : public CareerWaveSpawner<Zone4Wave5EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 11> entries;
};
