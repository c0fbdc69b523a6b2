#pragma once

#include "survival/SurvivalEnemySpawner.h"

// The cats of a cameo run: only the cameo head cat of the run (Mopsy9 comes with Zub).
class SurvivalFizzleBopModeEnemySpawner final : public SurvivalEnemySpawner {
public:
    static const SurvivalSpawnerSettings settings;

    static SurvivalFizzleBopModeEnemySpawner* create() {
        return engine::createAutoreleased<SurvivalFizzleBopModeEnemySpawner>();
    }
    SurvivalFizzleBopModeEnemySpawner() : SurvivalEnemySpawner(settings) {}

protected:
    void fillStartPool() override;
};
