/*
 * Describes the one floor piece of the office.
 */
#include "waves/zone3/wave2/Zone3Wave2RoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone3_wave2";
} // namespace

using D = Zone3Wave2RoadSectionData;

// The picture is officeCarpet, whatever the member is called. Zone 3's other floors end in 0, not
// 120.
constinit const RoadSectionData D::tracks = {sheet, "officeCarpet", 1, 0, 60, 120};
