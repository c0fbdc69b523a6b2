/*
 * Describes the twelve building pieces the street of zone 2 wave 5 is made of, as constants built
 * at compile time. They share one sheet, and each gives the name of its picture on it. The A and B
 * forms of a building carry the same numbers, so a change to one belongs in the other too.
 */
#include "waves/zone2/wave5/Zone2Wave5BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone2_wave5";
} // namespace

using D = Zone2Wave5BackgroundSectionData;

// The four pieces of town houses 1 and 2 have identical numbers and differ only in the picture
// name.
constinit const BackgroundSectionData D::townHouse1A = {sheet, "townHouse1A", 1, 0, 146, 20};
constinit const BackgroundSectionData D::townHouse1B = {sheet, "townHouse1B", 1, 0, 146, 20};
constinit const BackgroundSectionData D::townHouse2B = {sheet, "townHouse2B", 1, 0, 146, 20};
constinit const BackgroundSectionData D::townHouse2A = {sheet, "townHouse2A", 1, 0, 146, 20};
constinit const BackgroundSectionData D::shop2B = {sheet, "shop2B", 1, 5, 163, 9};
constinit const BackgroundSectionData D::shop2A = {sheet, "shop2A", 1, 5, 163, 9};
constinit const BackgroundSectionData D::shop1A = {sheet, "shop1A", 1, 4, 158, 9};
constinit const BackgroundSectionData D::cinema = {sheet, "cinema", 1, 0, 294, 19};
constinit const BackgroundSectionData D::shop3A = {sheet, "shop3A", 1, 6, 164, 0};
constinit const BackgroundSectionData D::shop3B = {sheet, "shop3B", 1, 6, 164, 0};
constinit const BackgroundSectionData D::townHouse3A = {sheet, "townHouse3A", 1, 16, 195, 35};
// Carries the same numbers as shop1A, which stands apart from it further up.
constinit const BackgroundSectionData D::shop1B = {sheet, "shop1B", 1, 4, 158, 9};
