/*
 * Defines the wall pieces that the street list points to, with values fixed at compile time. A
 * change to one constant reaches every place in the list where that piece stands.
 */
#include "waves/zone4/wave3/Zone4Wave3BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave3";
} // namespace

using D = Zone4Wave3BackgroundSectionData;

constinit const BackgroundSectionData D::engineeringWallA = {sheet, "engineeringWallA", 1, 0, 207,
                                                             0};
constinit const BackgroundSectionData D::engineeringWallB = {sheet, "engineeringWallB", 1, 0, 54,
                                                             0};
constinit const BackgroundSectionData D::engineeringWallC = {sheet, "engineeringWallC", 1, 0, 54,
                                                             0};
// Has the same numbers as engineeringWallDoorOpen, so exchanging the two in the list changes only
// the sprite shown.
constinit const BackgroundSectionData D::engineeringWallDoorClosed = {
    sheet, "engineeringWallDoorClosed", 1, 0, 93, 0};
constinit const BackgroundSectionData D::engineeringWallDoorOpen = {
    sheet, "engineeringWallDoorOpen", 1, 0, 93, 0};
constinit const BackgroundSectionData D::engineeringWallD = {sheet, "engineeringWallD", 1, 0, 100,
                                                             0};
