#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 4 wave 2.
struct Zone4Wave2RoadSectionData {
    static const RoadSectionData recreationFloorA;
    static const RoadSectionData recreationFloorStrip;
    static const RoadSectionData recreationFloorB;
};
