/*
 * Gives the cameo run's twelve background pieces their values, all on one sheet; the controller's
 * list refers to them by address.
 */
#include "survival/SurvivalFizzleBopModeBackgroundSectionData.h"

namespace {
// Shared by all the pieces below, so a change here moves the whole street to another sheet.
constexpr const char* sheet = "level_zone1_wave2";
} // namespace

using D = SurvivalFizzleBopModeBackgroundSectionData;

// `constinit` has the compiler refuse an initialiser that would need to run at start-up, so the
// pieces are ready before any static object's constructor could use them.
constinit const BackgroundSectionData D::redTerraceA = {sheet, "redTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceB = {sheet, "redTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceC = {sheet, "redTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::redTerraceD = {sheet, "redTerraceD", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceA = {sheet, "whiteTerraceA", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceB = {sheet, "whiteTerraceB", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceC = {sheet, "whiteTerraceC", 1, 18, 105, 13};
constinit const BackgroundSectionData D::whiteTerraceD = {sheet, "whiteTerraceD", 1, 18, 105, 13};
// The corners have 1 where the plain fronts have 18, and 210, twice the fronts' 105.
constinit const BackgroundSectionData D::redTerraceACorner = {sheet, "redTerraceACorner", 1, 1, 210,
                                                              13};
constinit const BackgroundSectionData D::redTerraceBCorner = {sheet, "redTerraceBCorner", 1, 1, 210,
                                                              13};
constinit const BackgroundSectionData D::whiteTerraceACorner = {
    sheet, "whiteTerraceACorner", 1, 1, 210, 13};
constinit const BackgroundSectionData D::whiteTerraceBCorner = {
    sheet, "whiteTerraceBCorner", 1, 1, 210, 13};
