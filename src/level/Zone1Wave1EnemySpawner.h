/*
 * Declares a spawner whose 35 entries are static, so the base class's span stays valid.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 1.
class Zone1Wave1EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone1Wave1EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 35> entries;
};
