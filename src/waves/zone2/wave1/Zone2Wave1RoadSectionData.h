#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 2 wave 1.
struct Zone2Wave1RoadSectionData {
    static const RoadSectionData roadA;
    static const RoadSectionData roadB;
    static const RoadSectionData roadC;
    static const RoadSectionData roadD;
};
