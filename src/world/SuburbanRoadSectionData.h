#pragma once

#include "world/RoadSectionData.h"

// The road pieces of the suburban waves.
struct SuburbanRoadSectionData {
    static const RoadSectionData roadA;
    static const RoadSectionData roadB;
    static const RoadSectionData roadC;
    static const RoadSectionData roadD;
};
