#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 3, wave 4.
class Zone3Wave4EnemySpawner final : public CareerWaveSpawner<Zone3Wave4EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 112> entries;
};
