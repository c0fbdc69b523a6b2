#pragma once

#include "world/RandomRoadController.h"

// The road of zone 3 wave 2: each piece drawn at random.
class Zone3Wave2RoadController final : public RandomRoadController {
public:
    static Zone3Wave2RoadController* create();
    Zone3Wave2RoadController();
};
