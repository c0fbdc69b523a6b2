#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 3 wave 2.
struct Zone3Wave2RoadSectionData {
    static const RoadSectionData tracks;
};
