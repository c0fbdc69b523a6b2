#pragma once

#include "world/ListRoadController.h"

// The road list in order, over and over.
class CyclingRoadController : public ListRoadController {
public:
    const RoadSectionData* getNextRoadSectionData() override;
};
