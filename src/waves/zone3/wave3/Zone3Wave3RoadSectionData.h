#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 3 wave 3.
struct Zone3Wave3RoadSectionData {
    static const RoadSectionData labFloor;
};
