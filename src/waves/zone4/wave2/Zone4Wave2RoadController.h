#pragma once

#include "world/CyclingRoadController.h"

// The road of zone 4 wave 2: its pieces in turn.
class Zone4Wave2RoadController final : public CyclingRoadController {
public:
    static Zone4Wave2RoadController* create();
    Zone4Wave2RoadController();
};
