/*
 * Defines the five pieces of the industrial street, all from one sheet.
 */
#include "waves/zone1/wave3/Zone1Wave3BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone1_wave3";
} // namespace

using D = Zone1Wave3BackgroundSectionData;

constinit const BackgroundSectionData D::industry = {sheet, "industry", 1, 104, 303, 16};
constinit const BackgroundSectionData D::industryCanal = {sheet, "industryCanal", 1, 101, 489, 16};
constinit const BackgroundSectionData D::industryCornerA = {sheet, "industryCornerA", 1, 31, 355,
                                                            16};
// Matches industryCornerA except for the picture and the last number, 9 instead of 16, so the two
// corners are not interchangeable in the list.
constinit const BackgroundSectionData D::industryCornerB = {sheet, "industryCornerB", 1, 31, 355,
                                                            9};
constinit const BackgroundSectionData D::garages = {sheet, "garages", 1, 134, 477, 13};
