/*
 * Declares a spawner over 33 static entries, shared by every instance and never copied into one.
 */
#pragma once

#include "level/ScriptedEnemySpawner.h"

#include <array>

// The cats of zone 1, wave 2.
class Zone1Wave2EnemySpawner final : public ScriptedEnemySpawner {
public:
    static Zone1Wave2EnemySpawner* create();
    bool init() override;

private:
    static const std::array<EnemySpawnEntry, 33> entries;
};
