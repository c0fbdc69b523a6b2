/*
 * Declares a spawner whose 78 entries are static and so outlive the span viewing them.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 4.
class Zone1Wave4EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone1Wave4EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 78> entries;
};
