/*
 * Defines the pieces of the repeating street, fixed at compile time.
 */
#include "waves/zone4/wave5/Zone4Wave5BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave5";
} // namespace

using D = Zone4Wave5BackgroundSectionData;

constinit const BackgroundSectionData D::mekoWallA = {sheet, "mekoWallA", 1, 0, 95, 0};
constinit const BackgroundSectionData D::mekoWallB = {sheet, "mekoWallB", 1, 0, 95, 0};
// The sprite name has "Wall" in it and the member name does not; the string is what names the art.
constinit const BackgroundSectionData D::mekoDoorClosed = {sheet, "mekoWallDoorClosed", 1, 0, 191,
                                                           0};
constinit const BackgroundSectionData D::mekoWindowStart = {sheet, "mekoWindowStart", 1, 0, 112, 0};
constinit const BackgroundSectionData D::mekoWindowMid = {sheet, "mekoWindowMid", 1, 0, 83, 0};
constinit const BackgroundSectionData D::mekoWindowEnd = {sheet, "mekoWindowEnd", 1, 0, 165, 0};
// The only piece here whose fourth value is not 0.
constinit const BackgroundSectionData D::mekoBossRoom = {sheet, "mekoBossRoom", 1, 4, 445, 0};
