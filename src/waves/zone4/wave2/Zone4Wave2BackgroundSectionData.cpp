/*
 * Defines the wall pieces that the background list points to. They are constinit, so their values
 * are fixed before any run-time initialization and a controller can take their addresses at any
 * time. The sprite names start with "recreational" where most members start with "recreation", so
 * search for the quoted string when matching art.
 */
#include "waves/zone4/wave2/Zone4Wave2BackgroundSectionData.h"

namespace {
// Private to this file; the road pieces of this wave keep their own constant with the same value,
// so a renamed sheet means changing both.
constexpr const char* sheet = "level_zone4_wave2";
} // namespace

using D = Zone4Wave2BackgroundSectionData;

constinit const BackgroundSectionData D::recreationWallA = {sheet, "recreationalWallA", 1, 0, 71,
                                                            0};
constinit const BackgroundSectionData D::recreationWallB = {sheet, "recreationalWallB", 1, 0, 72,
                                                            0};
constinit const BackgroundSectionData D::recreationWallC = {sheet, "recreationalWallC", 1, 0, 72,
                                                            0};
constinit const BackgroundSectionData D::recreationWallIndentStart = {
    sheet, "recreationalWallIndentStart", 1, 0, 77, 0};
constinit const BackgroundSectionData D::recreationWallIndentA = {
    sheet, "recreationalWallIndentA", 1, 0, 70, 0};
constinit const BackgroundSectionData D::recreationWallIndentDoor = {
    sheet, "recreationalWallIndentDoor", 1, 0, 70, 0};
// Closes the first recess. It is not interchangeable with recreationWallIndentEndA, which carries
// 140 where this has 282.
constinit const BackgroundSectionData D::recreationWallIndentEndB = {
    sheet, "recreationalWallIndentEndB", 1, 0, 282, 0};
constinit const BackgroundSectionData D::recreationDoorOpen = {
    sheet, "recreationalDoorOpen", 1, 0, 72, 0};
// The only piece here whose third value is not 1.
constinit const BackgroundSectionData D::catwall = {sheet, "catwall", 32, 0, 289, 0};
constinit const BackgroundSectionData D::recreationDoorClosed = {
    sheet, "recreationalDoorClosed", 1, 0, 72, 0};
constinit const BackgroundSectionData D::recreationWallIndentEndA = {
    sheet, "recreationalWallIndentEndA", 1, 0, 140, 0};
