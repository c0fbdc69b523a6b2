#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 2, wave 5.
class Zone2Wave5EnemySpawner final : public CareerWaveSpawner<Zone2Wave5EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 17> entries;
};
