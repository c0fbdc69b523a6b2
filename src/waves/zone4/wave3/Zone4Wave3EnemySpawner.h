#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 4, wave 3.
class Zone4Wave3EnemySpawner final : public CareerWaveSpawner<Zone4Wave3EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 131> entries;
};
