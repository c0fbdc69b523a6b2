/*
 * Gives the hangar's background pieces their values, all on one sheet and fixed at compile time.
 */
#include "survival/SurvivalHardBackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave1";
} // namespace

using D = SurvivalHardBackgroundSectionData;

constinit const BackgroundSectionData D::hangarDockStart = {sheet, "hangarDockStart", 1, 0, 30, 0};
constinit const BackgroundSectionData D::hangarWallA = {sheet, "hangarWallA", 1, 0, 78, 0};
constinit const BackgroundSectionData D::hangarWallB = {sheet, "hangarWallB", 1, 0, 78, 0};
constinit const BackgroundSectionData D::hangarWallC = {sheet, "hangarWallC", 1, 0, 78, 0};
// The only piece here with a 3 where the others have 1.
constinit const BackgroundSectionData D::hangarWallD = {sheet, "hangarWallD", 3, 0, 78, 0};
constinit const BackgroundSectionData D::hangarWallDoorClosed = {
    sheet, "hangarWallDoorClosed", 1, 0, 78, 0};
constinit const BackgroundSectionData D::hangarWallDoorOpen = {
    sheet, "hangarWallDoorOpen", 1, 0, 78, 0};
// The controller names the middle and end directly instead of listing them, so adding either to
// its list would let a dock appear without its start.
constinit const BackgroundSectionData D::hangarDockMid = {sheet, "hangarDockMid", 1, 0, 107, 0};
constinit const BackgroundSectionData D::hangarDockEnd = {sheet, "hangarDockEnd", 1, 0, 154, 0};
