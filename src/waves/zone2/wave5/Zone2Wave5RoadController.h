#pragma once

#include "world/RandomRoadController.h"

// The road of zone 2 wave 5: each piece drawn at random.
class Zone2Wave5RoadController final : public RandomRoadController {
public:
    static Zone2Wave5RoadController* create();
    Zone2Wave5RoadController();
};
