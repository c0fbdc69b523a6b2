/*
 * Defines the constant rows that describe the street pieces of this wave, all taken from one
 * sheet. constinit makes the compiler refuse a row it cannot fill in before start-up, so no other
 * static initialiser can read a half-built piece.
 */
#include "waves/zone1/wave4/Zone1Wave4BackgroundSectionData.h"

namespace {
// Kept in the unnamed namespace, so the other waves can each have a sheet constant of the same
// name.
constexpr const char* sheet = "level_zone1_wave4";
} // namespace

using D = Zone1Wave4BackgroundSectionData;

constinit const BackgroundSectionData D::garages = {sheet, "garages", 1, 134, 477, 13};
// The sprite name drops the member's TransitionFromGarages, and the 29 sets this row apart from
// the other two corners, which have 0 there.
constinit const BackgroundSectionData D::redTerraceACornerTransitionFromGarages = {
    sheet, "redTerraceACorner", 1, 29, 210, 13};
constinit const BackgroundSectionData D::whiteTerraceB = {sheet, "whiteTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceA = {sheet, "whiteTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceD = {sheet, "redTerraceD", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceC = {sheet, "whiteTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceBCorner = {sheet, "redTerraceBCorner", 1, 0, 210,
                                                              13};
constinit const BackgroundSectionData D::redTerraceB = {sheet, "redTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceC = {sheet, "redTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceA = {sheet, "redTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceBCorner = {
    sheet, "whiteTerraceBCorner", 1, 0, 210, 13};
constinit const BackgroundSectionData D::whiteTerraceD = {sheet, "whiteTerraceD", 1, 18, 105, 13};
constinit const BackgroundSectionData D::winchester = {sheet, "winchester", 1, 0, 298, 13};
