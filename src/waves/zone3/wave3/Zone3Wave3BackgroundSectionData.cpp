/*
 * Describes the five laboratory pieces as compile-time constants. The three containment pieces
 * have the same numbers, so one can replace another in the list without changing anything but the
 * picture.
 */
#include "waves/zone3/wave3/Zone3Wave3BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone3_wave3";
} // namespace

using D = Zone3Wave3BackgroundSectionData;

constinit const BackgroundSectionData D::labWall = {sheet, "labWall", 1, 0, 119, 3};
constinit const BackgroundSectionData D::labWallColumn = {sheet, "labWallColumn", 1, 0, 118, 3};
constinit const BackgroundSectionData D::labContainmentA = {sheet, "labContainmentA", 1, 0, 239, 3};
constinit const BackgroundSectionData D::labContainmentB = {sheet, "labContainmentB", 1, 0, 239, 3};
constinit const BackgroundSectionData D::labContainmentPippet = {
    sheet, "labContainmentPippet", 1, 0, 239, 3};
