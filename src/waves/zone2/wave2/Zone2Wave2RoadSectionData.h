#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 2 wave 2.
struct Zone2Wave2RoadSectionData {
    static const RoadSectionData tracks;
};
