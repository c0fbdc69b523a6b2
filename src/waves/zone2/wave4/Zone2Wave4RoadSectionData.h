#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 2 wave 4.
struct Zone2Wave4RoadSectionData {
    static const RoadSectionData floorA;
    static const RoadSectionData floorB;
};
