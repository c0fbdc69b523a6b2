#pragma once

#include "world/RoadSectionData.h"

// The road pieces of the title screen.
struct ModeSelectRoadSectionData {
    static const RoadSectionData roadA;
    static const RoadSectionData roadB;
    static const RoadSectionData roadC;
    static const RoadSectionData roadD;
};
