#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 4 wave 5.
struct Zone4Wave5RoadSectionData {
    static const RoadSectionData mekoFloor;
};
