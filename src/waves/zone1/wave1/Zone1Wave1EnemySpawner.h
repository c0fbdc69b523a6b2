#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 1.
class Zone1Wave1EnemySpawner final : public CareerWaveSpawner<Zone1Wave1EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 35> entries;
};
