#pragma once

#include "world/SingleRoadController.h"

// The road of zone 4 wave 5: one piece all the way.
class Zone4Wave5RoadController final : public SingleRoadController {
public:
    static Zone4Wave5RoadController* create();
    Zone4Wave5RoadController();
};
