/*
 * Holds the wave's single road record: 171 points wide without overhang, so at set-up the pieces
 * start 170 apart.
 */
#include "waves/zone4/wave5/Zone4Wave5RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave4";
} // namespace

using D = Zone4Wave5RoadSectionData;

constinit const RoadSectionData D::mekoFloor = {sheet, "mekoFloor", 1, 0, 171, 0};
