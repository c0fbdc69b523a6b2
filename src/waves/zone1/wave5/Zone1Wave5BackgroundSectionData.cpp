/*
 * Defines this wave's pieces at compile time on a single sheet. The eight terraces share the
 * numbers 18, 105 and 13, so one can replace another in the list without changing any measurement.
 */
#include "waves/zone1/wave5/Zone1Wave5BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone1_wave5";
} // namespace

using D = Zone1Wave5BackgroundSectionData;

constinit const BackgroundSectionData D::redTerraceA = {sheet, "redTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceB = {sheet, "redTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceC = {sheet, "redTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceD = {sheet, "redTerraceD", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceA = {sheet, "whiteTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceB = {sheet, "whiteTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceC = {sheet, "whiteTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceD = {sheet, "whiteTerraceD", 1, 18, 105, 13};
// The sprite is called boss1CarPark, unlike the member, and this row has numbers of its own: 70,
// 587 and 12.
constinit const BackgroundSectionData D::carPark = {sheet, "boss1CarPark", 1, 70, 587, 12};
