#pragma once

#include "world/RandomRoadController.h"

// The road of zone 2 wave 2: each piece drawn at random.
class Zone2Wave2RoadController final : public RandomRoadController {
public:
    static Zone2Wave2RoadController* create();
    Zone2Wave2RoadController();
};
