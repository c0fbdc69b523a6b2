/*
 * Defines the bridge pieces as compile-time constants.
 */
#include "waves/zone2/wave3/Zone2Wave3BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone2_wave3";
} // namespace

using D = Zone2Wave3BackgroundSectionData;

constinit const BackgroundSectionData D::bridgeA = {sheet, "bridgeA", 1, 0, 143, -55};
constinit const BackgroundSectionData D::bridgeB = {sheet, "bridgeB", 1, 0, 143, -55};
// The lights end in 21 where bridgeA and bridgeB have -55, and the 112 here differs from the 108
// of the other two lights.
constinit const BackgroundSectionData D::bridgeLightA = {sheet, "bridgeLightA", 1, 0, 112, 21};
constinit const BackgroundSectionData D::bridgeLightB = {sheet, "bridgeLightB", 1, 0, 108, 21};
constinit const BackgroundSectionData D::bridgeLightC = {sheet, "bridgeLightC", 1, 0, 108, 21};
