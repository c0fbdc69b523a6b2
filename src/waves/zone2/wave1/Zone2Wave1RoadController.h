#pragma once

#include "world/RandomRoadController.h"

// The road of zone 2 wave 1: each piece drawn at random.
class Zone2Wave1RoadController final : public RandomRoadController {
public:
    static Zone2Wave1RoadController* create();
    Zone2Wave1RoadController();
};
