#pragma once

#include "world/RandomRoadController.h"

// The road of zone 3 wave 4: each piece drawn at random.
class Zone3Wave4RoadController final : public RandomRoadController {
public:
    static Zone3Wave4RoadController* create();
    Zone3Wave4RoadController();
};
