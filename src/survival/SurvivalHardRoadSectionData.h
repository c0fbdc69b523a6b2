#pragma once

#include "world/RoadSectionData.h"

// The road pieces of survival hard.
struct SurvivalHardRoadSectionData {
    static const RoadSectionData hangarFloorA;
    static const RoadSectionData hangarFloorB;
    static const RoadSectionData hangarFloorC;
};
