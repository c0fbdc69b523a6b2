#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 3 wave 4.
struct Zone3Wave4RoadSectionData {
    static const RoadSectionData ceoFloor;
};
