/*
 * Describes the two lobby floor pieces, which have the same numbers and differ only in their
 * picture.
 */
#include "waves/zone3/wave1/Zone3Wave1RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone3_wave1";
} // namespace

using D = Zone3Wave1RoadSectionData;

constinit const RoadSectionData D::lobbyFloor = {sheet, "lobbyFloor", 1, 0, 60, 0};
constinit const RoadSectionData D::lobbyFloorRug = {sheet, "lobbyFloorRug", 1, 0, 60, 0};
