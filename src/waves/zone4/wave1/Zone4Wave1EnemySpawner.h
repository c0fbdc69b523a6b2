#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 4, wave 1.
class Zone4Wave1EnemySpawner final : public CareerWaveSpawner<Zone4Wave1EnemySpawner> {
public:
    static const std::array<EnemySpawnEntry, 104> entries;
};
