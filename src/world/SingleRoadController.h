#pragma once

#include "world/ListRoadController.h"

// The same road piece, the list's first, all the way.
class SingleRoadController : public ListRoadController {
public:
    const RoadSectionData* getNextRoadSectionData() override;
};
