/*
 * Describes the seven office pieces as compile-time constants on one sheet. They all end in 23, so
 * the row lines up on one value. The two end pieces stand out with 40 and 255 where the other five
 * have 239.
 */
#include "waves/zone3/wave2/Zone3Wave2BackgroundSectionData.h"

namespace {
// The carpet in the road data names this sheet as well.
constexpr const char* sheet = "level_zone3_wave2";
} // namespace

using D = Zone3Wave2BackgroundSectionData;

constinit const BackgroundSectionData D::officeWall = {sheet, "officeWall", 1, 0, 239, 23};
constinit const BackgroundSectionData D::officeWallEnd = {sheet, "officeWallEnd", 1, 0, 40, 23};
constinit const BackgroundSectionData D::officeCubicleA = {sheet, "officeCubicleA", 1, 0, 239, 23};
constinit const BackgroundSectionData D::officeCubicleB = {sheet, "officeCubicleB", 1, 0, 239, 23};
constinit const BackgroundSectionData D::officeCubicleC = {sheet, "officeCubicleC", 1, 0, 239, 23};
constinit const BackgroundSectionData D::officeCubicleEnd = {sheet, "officeCubicleEnd", 1, 0, 255,
                                                             23};
constinit const BackgroundSectionData D::officeGlimworksOffice = {
    sheet, "officeGlimworksOffice", 1, 0, 239, 23};
