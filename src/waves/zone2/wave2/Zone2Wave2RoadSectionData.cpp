/*
 * Defines the single road piece, on the sheet the background also uses.
 */
#include "waves/zone2/wave2/Zone2Wave2RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone2_wave2";
} // namespace

using D = Zone2Wave2RoadSectionData;

constinit const RoadSectionData D::tracks = {sheet, "tracks", 1, 0, 60, 0};
