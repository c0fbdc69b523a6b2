#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 1.
class Zone3Wave1EnemySpawner final : public CareerWaveSpawner<Zone3Wave1EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 118> entries;
};
