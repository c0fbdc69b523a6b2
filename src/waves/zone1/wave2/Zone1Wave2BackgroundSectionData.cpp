/*
 * Defines the seventeen pieces of the wave's street from two sheets, three from the park sheet and
 * the rest from the wave's own. Pieces of one kind share their numbers, so the list can mix them
 * freely.
 */
#include "waves/zone1/wave2/Zone1Wave2BackgroundSectionData.h"

namespace {
// The park pieces come from the sheet of the wave before.
constexpr const char* parkSheet = "level_zone1_wave1";
constexpr const char* sheet = "level_zone1_wave2";
} // namespace

using D = Zone1Wave2BackgroundSectionData;

// The gate and parkMid repeat wave 1's values number for number, so a change to either piece there
// has to be made here as well.
constinit const BackgroundSectionData D::parkGate = {parkSheet, "parkGate", 1, 0, 207, 11};
constinit const BackgroundSectionData D::parkMid = {parkSheet, "parkMid", 1, 0, 207, 11};
constinit const BackgroundSectionData D::parkRight = {parkSheet, "parkRight", 1, 0, 185, 11};
// Uses the same picture as redTerraceACorner and differs only in having 57 where that piece has 1;
// renaming the picture means editing both.
constinit const BackgroundSectionData D::redTerraceAfterPark = {
    sheet, "redTerraceACorner", 1, 57, 210, 13};
// All eight plain terraces, red and white, carry 18, 105 and 13.
constinit const BackgroundSectionData D::redTerraceB = {sheet, "redTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceC = {sheet, "redTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceD = {sheet, "redTerraceD", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceACorner = {sheet, "redTerraceACorner", 1, 1, 210,
                                                              13};
constinit const BackgroundSectionData D::whiteTerraceC = {sheet, "whiteTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceA = {sheet, "redTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceD = {sheet, "whiteTerraceD", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceBCorner = {
    sheet, "whiteTerraceBCorner", 1, 1, 210, 13};
constinit const BackgroundSectionData D::whiteTerraceA = {sheet, "whiteTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceB = {sheet, "whiteTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceCornerHobartQuillsby = {
    sheet, "redTerraceCornerHobartQuillsby", 1, 1, 210, 13};
constinit const BackgroundSectionData D::shopACorner = {sheet, "shopACorner", 1, 0, 254, 13};
constinit const BackgroundSectionData D::shopB = {sheet, "shopB", 1, 0, 99, 13};
