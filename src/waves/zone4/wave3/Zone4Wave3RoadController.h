#pragma once

#include "world/CyclingRoadController.h"

// The road of zone 4 wave 3: its pieces in turn.
class Zone4Wave3RoadController final : public CyclingRoadController {
public:
    static Zone4Wave3RoadController* create();
    Zone4Wave3RoadController();
};
