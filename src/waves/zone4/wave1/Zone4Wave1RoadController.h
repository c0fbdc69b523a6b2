#pragma once

#include "world/RandomRoadController.h"

// The road of zone 4 wave 1: each piece drawn at random.
class Zone4Wave1RoadController final : public RandomRoadController {
public:
    static Zone4Wave1RoadController* create();
    Zone4Wave1RoadController();
};
