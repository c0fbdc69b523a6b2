#pragma once

#include "world/RandomRoadController.h"

// The road of survival hard: each piece drawn at random.
class SurvivalHardRoadController final : public RandomRoadController {
public:
    static SurvivalHardRoadController* create();
    SurvivalHardRoadController();
};
