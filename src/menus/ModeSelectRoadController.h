#pragma once

#include "world/RandomRoadController.h"

// The road of the title screen: each piece drawn at random.
class ModeSelectRoadController final : public RandomRoadController {
public:
    static ModeSelectRoadController* create();
    ModeSelectRoadController();
};
