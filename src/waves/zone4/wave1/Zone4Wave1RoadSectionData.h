#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 4 wave 1.
struct Zone4Wave1RoadSectionData {
    static const RoadSectionData hangarFloorA;
    static const RoadSectionData hangarFloorB;
    static const RoadSectionData hangarFloorC;
};
