#pragma once

#include "world/RandomRoadController.h"

// The road of zone 2 wave 4: each piece drawn at random.
class Zone2Wave4RoadController final : public RandomRoadController {
public:
    static Zone2Wave4RoadController* create();
    Zone2Wave4RoadController();
};
