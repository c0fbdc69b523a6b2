/*
 * Describes the one floor piece of the executive floor, on the same sheet as its walls.
 */
#include "waves/zone3/wave4/Zone3Wave4RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone3_wave4";
} // namespace

using D = Zone3Wave4RoadSectionData;

constinit const RoadSectionData D::ceoFloor = {sheet, "ceoFloor", 1, 0, 60, 0};
