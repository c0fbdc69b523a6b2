#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 4, wave 4.
class Zone4Wave4EnemySpawner final : public CareerWaveSpawner<Zone4Wave4EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 129> entries;
};
