#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 3.
class Zone1Wave3EnemySpawner final : public CareerWaveSpawner<Zone1Wave3EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 52> entries;
};
