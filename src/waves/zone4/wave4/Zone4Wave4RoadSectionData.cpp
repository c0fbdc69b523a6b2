/*
 * Defines the one floor piece that the whole road of this wave repeats.
 */
#include "waves/zone4/wave4/Zone4Wave4RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave4";
} // namespace

using D = Zone4Wave4RoadSectionData;

constinit const RoadSectionData D::catLabFloor = {sheet, "catLabFloor", 1, 0, 30, 0};
