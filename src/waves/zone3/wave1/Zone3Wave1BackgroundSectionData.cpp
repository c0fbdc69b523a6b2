/*
 * Describes the seven lobby pieces as compile-time constants. They differ in picture name and in
 * one number: 119 for the chairs, the reception and the lift, 59 for the rest.
 */
#include "waves/zone3/wave1/Zone3Wave1BackgroundSectionData.h"

namespace {
// The lobby's road pieces and its ceiling backdrop name this same sheet separately, so a new name
// has to be changed there too.
constexpr const char* sheet = "level_zone3_wave1";
} // namespace

using D = Zone3Wave1BackgroundSectionData;

constinit const BackgroundSectionData D::lobbyWallA = {sheet, "lobbyWallA", 1, 0, 59, -4};
constinit const BackgroundSectionData D::lobbyWallB = {sheet, "lobbyWallB", 1, 0, 59, -4};
constinit const BackgroundSectionData D::lobbyChairs = {sheet, "lobbyChairs", 1, 0, 119, -4};
constinit const BackgroundSectionData D::lobbyWaterCooler = {sheet, "lobbyWaterCooler", 1, 0, 59,
                                                             -4};
constinit const BackgroundSectionData D::lobbyReception = {sheet, "lobbyReception", 1, 0, 119, -4};
constinit const BackgroundSectionData D::lobbyWallColumn = {sheet, "lobbyWallColumn", 1, 0, 59, -4};
constinit const BackgroundSectionData D::lobbyLift = {sheet, "lobbyLift", 1, 0, 119, -4};
