#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 4, wave 2.
class Zone4Wave2EnemySpawner final : public CareerWaveSpawner<Zone4Wave2EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 113> entries;
};
