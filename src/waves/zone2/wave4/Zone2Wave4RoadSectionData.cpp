/*
 * Defines the two floor pieces, which differ in sprite and in one number, 52 against 60.
 */
#include "waves/zone2/wave4/Zone2Wave4RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone2_wave4";
} // namespace

using D = Zone2Wave4RoadSectionData;

constinit const RoadSectionData D::floorA = {sheet, "museumFloorA", 1, 0, 52, 0};
constinit const RoadSectionData D::floorB = {sheet, "museumFloorB", 1, 0, 60, 0};
