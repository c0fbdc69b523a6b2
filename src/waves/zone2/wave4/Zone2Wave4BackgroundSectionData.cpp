/*
 * Defines the twelve museum pieces at compile time. All but the arch and the staircase share the
 * same numbers, so those ten can stand in for each other without changing any measurement.
 */
#include "waves/zone2/wave4/Zone2Wave4BackgroundSectionData.h"

namespace {
// The floor pieces of this wave come from the same sheet, named again by a separate constant in
// their own .cpp.
constexpr const char* sheet = "level_zone2_wave4";
} // namespace

using D = Zone2Wave4BackgroundSectionData;

constinit const BackgroundSectionData D::corridor = {sheet, "museumCorridor", 1, 0, 118, 10};
// The fifth value is 119, one more than the plain corridor's 118.
constinit const BackgroundSectionData D::corridorArch = {sheet, "museumCorridorArch", 1, 0, 119,
                                                         10};
constinit const BackgroundSectionData D::corridorDisplayCats = {
    sheet, "museumCorridorDisplayCats", 1, 0, 118, 10};
constinit const BackgroundSectionData D::corridorEnd = {sheet, "museumCorridorEnd", 1, 0, 118, 10};
// The member is called hallway, but its sprite is museumHallwayOpen.
constinit const BackgroundSectionData D::hallway = {sheet, "museumHallwayOpen", 1, 0, 118, 10};
constinit const BackgroundSectionData D::hallwayEnd = {sheet, "museumHallwayEnd", 1, 0, 118, 10};
constinit const BackgroundSectionData D::corridorBigDaddy = {
    sheet, "museumCorridorBigDaddy", 1, 0, 118, 10};
// The 238 is just over two corridor pieces, 2 x 118 = 236.
constinit const BackgroundSectionData D::staircase = {sheet, "museumStaircase", 1, 0, 238, 10};
constinit const BackgroundSectionData D::corridorDisplayPapersPlease = {
    sheet, "museumCorridorDisplayPapersPlease", 1, 0, 118, 10};
constinit const BackgroundSectionData D::corridorDisplayKerbal = {
    sheet, "museumCorridorDisplayKerbal", 1, 0, 118, 10};
constinit const BackgroundSectionData D::corridorDisplay = {
    sheet, "museumCorridorDisplay", 1, 0, 118, 10};
constinit const BackgroundSectionData D::corridorDisplayMrsJohnson = {
    sheet, "museumCorridorDisplayMrsJohnson", 1, 0, 118, 10};
