#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 5.
class Zone1Wave5EnemySpawner final : public CareerWaveSpawner<Zone1Wave5EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 11> entries;
};
