#pragma once

#include "world/RandomRoadController.h"

// The road of zone 3 wave 3: each piece drawn at random.
class Zone3Wave3RoadController final : public RandomRoadController {
public:
    static Zone3Wave3RoadController* create();
    Zone3Wave3RoadController();
};
