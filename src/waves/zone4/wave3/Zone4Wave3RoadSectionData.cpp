/*
 * Defines the four floor pieces of the road cycle. They differ only in the sprite they name, so
 * reordering the cycle leaves its other values as they are.
 */
#include "waves/zone4/wave3/Zone4Wave3RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave3";
} // namespace

using D = Zone4Wave3RoadSectionData;

constinit const RoadSectionData D::engineeringFloorA = {sheet, "engineeringFloorA", 1, 0, 60, 0};
constinit const RoadSectionData D::engineeringFloorB = {sheet, "engineeringFloorB", 1, 0, 60, 0};
constinit const RoadSectionData D::engineeringFloorC = {sheet, "engineeringFloorC", 1, 0, 60, 0};
constinit const RoadSectionData D::engineeringFloorD = {sheet, "engineeringFloorD", 1, 0, 60, 0};
