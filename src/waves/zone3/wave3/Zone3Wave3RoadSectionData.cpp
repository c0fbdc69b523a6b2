/*
 * Describes the one floor piece of the laboratory, on the same sheet as its walls.
 */
#include "waves/zone3/wave3/Zone3Wave3RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone3_wave3";
} // namespace

using D = Zone3Wave3RoadSectionData;

constinit const RoadSectionData D::labFloor = {sheet, "labFloor", 1, 0, 60, 0};
