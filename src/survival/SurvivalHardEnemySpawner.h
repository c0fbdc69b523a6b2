#pragma once

#include "survival/SurvivalEnemySpawner.h"

// The cats of survival hard; its settings are a row of SurvivalEnemySpawnerData.cpp.
class SurvivalHardEnemySpawner final : public SurvivalEnemySpawner {
public:
    static const SurvivalSpawnerSettings settings;

    static SurvivalHardEnemySpawner* create() {
        return engine::createAutoreleased<SurvivalHardEnemySpawner>();
    }
    SurvivalHardEnemySpawner() : SurvivalEnemySpawner(settings) {}
};
