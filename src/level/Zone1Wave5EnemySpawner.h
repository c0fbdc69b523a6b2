/*
 * Declares a spawner with a short script of 11 static entries, which the base class only views.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 5.
class Zone1Wave5EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone1Wave5EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 11> entries;
};
