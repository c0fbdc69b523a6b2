#pragma once

#include "world/ListRoadController.h"

// Each road piece drawn at random from the list.
class RandomRoadController : public ListRoadController {
public:
    const RoadSectionData* getNextRoadSectionData() override;
};
