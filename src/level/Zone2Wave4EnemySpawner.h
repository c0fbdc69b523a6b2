/*
 * Declares a spawner for 75 static entries, a count the base class reads from the span.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 2, wave 4.
class Zone2Wave4EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone2Wave4EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 75> entries;
};
