#pragma once

#include "survival/SurvivalRunScene.h"

// The hard run: the ruined city, fastest, crowded from the start.
class SurvivalHardScene final : public SurvivalRun<SurvivalHardScene> {
public:
    static const SurvivalSceneRow row;
};
