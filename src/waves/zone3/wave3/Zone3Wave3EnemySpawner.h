#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 3.
class Zone3Wave3EnemySpawner final : public CareerWaveSpawner<Zone3Wave3EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 147> entries;
};
