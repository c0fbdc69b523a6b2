#pragma once

#include "world/SingleRoadController.h"

// The road of zone 4 wave 4: one piece all the way.
class Zone4Wave4RoadController final : public SingleRoadController {
public:
    static Zone4Wave4RoadController* create();
    Zone4Wave4RoadController();
};
