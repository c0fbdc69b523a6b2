#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 4 wave 4.
struct Zone4Wave4RoadSectionData {
    static const RoadSectionData catLabFloor;
};
