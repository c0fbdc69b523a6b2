#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 4 wave 3.
struct Zone4Wave3RoadSectionData {
    static const RoadSectionData engineeringFloorA;
    static const RoadSectionData engineeringFloorB;
    static const RoadSectionData engineeringFloorC;
    static const RoadSectionData engineeringFloorD;
};
