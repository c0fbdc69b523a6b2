/*
 * Defines the sixteen pieces, nine platforms and seven tunnel pieces, as compile-time constants.
 * Within a group the numbers are close but not all equal, so a row cannot simply be copied from
 * its neighbour.
 */
#include "waves/zone2/wave2/Zone2Wave2BackgroundSectionData.h"

namespace {
// The road section data of this wave repeats this sheet name in a constant of its own, so a
// renamed sheet has to be changed in both.
constexpr const char* sheet = "level_zone2_wave2";
} // namespace

using D = Zone2Wave2BackgroundSectionData;

constinit const BackgroundSectionData D::platformPacificRim = {
    sheet, "platformPacificRim", 1, 0, 75, 14};
constinit const BackgroundSectionData D::platformB = {sheet, "platformB", 1, 0, 75, 14};
// The fifth value is 76 here, against 75 for platformB and 74 for platformA and platformQuillon.
constinit const BackgroundSectionData D::platformBluePirateGem = {
    sheet, "platformBluePirateGem", 1, 0, 76, 14};
constinit const BackgroundSectionData D::platformD = {sheet, "platformD", 1, 0, 75, 14};
// From here to tunnelLeave the last value is 13 instead of the platforms' 14. This piece has 101
// where the other six tunnel pieces have 105.
constinit const BackgroundSectionData D::tunnelEnter = {sheet, "tunnelEnter", 1, 0, 101, 13};
constinit const BackgroundSectionData D::tunnelB = {sheet, "tunnelB", 1, 0, 105, 13};
constinit const BackgroundSectionData D::tunnelE = {sheet, "tunnelE", 1, 0, 105, 13};
constinit const BackgroundSectionData D::tunnelD = {sheet, "tunnelD", 1, 0, 105, 13};
constinit const BackgroundSectionData D::tunnelC = {sheet, "tunnelC", 1, 0, 105, 13};
constinit const BackgroundSectionData D::tunnelA = {sheet, "tunnelA", 1, 0, 105, 13};
constinit const BackgroundSectionData D::tunnelLeave = {sheet, "tunnelLeave", 1, 0, 105, 13};
constinit const BackgroundSectionData D::platformFallout = {sheet, "platformFallout", 1, 0, 75, 14};
constinit const BackgroundSectionData D::platformMetro2033 = {sheet, "platformMetro2033", 1, 0, 75,
                                                              14};
constinit const BackgroundSectionData D::platformA = {sheet, "platformA", 1, 0, 74, 14};
constinit const BackgroundSectionData D::platformQuillon = {sheet, "platformQuillon", 1, 0, 74, 14};
constinit const BackgroundSectionData D::platformUTube = {sheet, "platformUTube", 1, 0, 75, 14};
