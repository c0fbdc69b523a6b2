#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 2.
class Zone1Wave2EnemySpawner final : public CareerWaveSpawner<Zone1Wave2EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 33> entries;
};
