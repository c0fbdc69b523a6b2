/*
 * Defines the lab pieces that the street list points to, fixed at compile time so that their
 * addresses can be used at any point.
 */
#include "waves/zone4/wave4/Zone4Wave4BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave4";
} // namespace

using D = Zone4Wave4BackgroundSectionData;

// Shares its numbers with catLabWallB, so either can replace the other in the list with only the
// sprite changing.
constinit const BackgroundSectionData D::catLabWallA = {sheet, "catLabWallA", 1, 0, 63, 0};
constinit const BackgroundSectionData D::catLabWallB = {sheet, "catLabWallB", 1, 0, 63, 0};
constinit const BackgroundSectionData D::catLabWallScienceBay = {
    sheet, "catLabWallScienceBay", 1, 0, 126, 0};
constinit const BackgroundSectionData D::catLabScience = {sheet, "catLabScience", 1, 0, 354, 0};
constinit const BackgroundSectionData D::catLabDoorClosed = {sheet, "catLabDoorClosed", 1, 0, 131,
                                                             0};
constinit const BackgroundSectionData D::catLabHoldingChamber = {
    sheet, "catLabHoldingChamber", 1, 0, 100, 0};
