/*
 * Defines the six pieces that the wave's street list points at, all cut from one sheet.
 */
#include "waves/zone1/wave1/Zone1Wave1BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone1_wave1";
} // namespace

using D = Zone1Wave1BackgroundSectionData;

// The three houses carry equal numbers, so they can trade places in the list without shifting
// anything else; parkMid and parkGate match each other likewise.
constinit const BackgroundSectionData D::detachedHouseA = {sheet, "detachedHouseA", 1, 38, 211, 11};
constinit const BackgroundSectionData D::detachedHouseB = {sheet, "detachedHouseB", 1, 38, 211, 11};
constinit const BackgroundSectionData D::detachedHouseC = {sheet, "detachedHouseC", 1, 38, 211, 11};
constinit const BackgroundSectionData D::parkLeft = {sheet, "parkLeft", 1, 86, 185, 11};
constinit const BackgroundSectionData D::parkMid = {sheet, "parkMid", 1, 0, 207, 11};
constinit const BackgroundSectionData D::parkGate = {sheet, "parkGate", 1, 0, 207, 11};
