#pragma once

#include "world/RoadSectionData.h"

// The road pieces of zone 3 wave 1.
struct Zone3Wave1RoadSectionData {
    static const RoadSectionData lobbyFloor;
    static const RoadSectionData lobbyFloorRug;
};
