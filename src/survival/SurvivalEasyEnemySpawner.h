#pragma once

#include "survival/SurvivalEnemySpawner.h"

// The cats of survival easy; its settings are a row of SurvivalEnemySpawnerData.cpp.
class SurvivalEasyEnemySpawner final : public SurvivalEnemySpawner {
public:
    static const SurvivalSpawnerSettings settings;

    static SurvivalEasyEnemySpawner* create() {
        return engine::createAutoreleased<SurvivalEasyEnemySpawner>();
    }
    SurvivalEasyEnemySpawner() : SurvivalEnemySpawner(settings) {}
};
