#pragma once

#include "survival/SurvivalEnemySpawner.h"

// The cats of survival medium; its settings are a row of SurvivalEnemySpawnerData.cpp.
class SurvivalNormalEnemySpawner final : public SurvivalEnemySpawner {
public:
    static const SurvivalSpawnerSettings settings;

    static SurvivalNormalEnemySpawner* create() {
        return engine::createAutoreleased<SurvivalNormalEnemySpawner>();
    }
    SurvivalNormalEnemySpawner() : SurvivalEnemySpawner(settings) {}
};
