/*
 * Defines the floor pieces that the road cycle points to, fixed at compile time. recreationFloorB
 * has 3 as its third value where the others have 1.
 */
#include "waves/zone4/wave2/Zone4Wave2RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave2";
} // namespace

using D = Zone4Wave2RoadSectionData;

constinit const RoadSectionData D::recreationFloorA = {sheet, "recreationFloorA", 1, 0, 66, 0};
constinit const RoadSectionData D::recreationFloorStrip = {sheet, "recreationFloorStrip", 1, 0, 9,
                                                           0};
constinit const RoadSectionData D::recreationFloorB = {sheet, "recreationFloorB", 3, 0, 76, 0};
