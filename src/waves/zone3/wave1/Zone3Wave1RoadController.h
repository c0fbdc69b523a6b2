#pragma once

#include "world/SingleRoadController.h"

// The road of zone 3 wave 1: one piece all the way.
class Zone3Wave1RoadController final : public SingleRoadController {
public:
    static Zone3Wave1RoadController* create();
    Zone3Wave1RoadController();
};
