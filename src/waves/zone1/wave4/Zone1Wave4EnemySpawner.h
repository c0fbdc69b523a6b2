#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 4.
class Zone1Wave4EnemySpawner final : public CareerWaveSpawner<Zone1Wave4EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 78> entries;
};
