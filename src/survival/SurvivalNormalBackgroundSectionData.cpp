/*
 * Holds the eight pieces of the medium survival street as compile-time constants, so their
 * addresses and contents are ready before any static constructor runs.
 */
#include "survival/SurvivalNormalBackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone2_wave1";
} // namespace

using D = SurvivalNormalBackgroundSectionData;

// Variants of one shop share the same numbers, so swapping shop1A for shop1B changes only the
// picture.
constinit const BackgroundSectionData D::shop1A = {sheet, "shop1A", 1, 4, 158, 9};
constinit const BackgroundSectionData D::shop1B = {sheet, "shop1B", 1, 4, 158, 9};
constinit const BackgroundSectionData D::shop1C = {sheet, "shop1C", 1, 4, 158, 9};
constinit const BackgroundSectionData D::shop2A = {sheet, "shop2A", 1, 5, 163, 9};
constinit const BackgroundSectionData D::shop2B = {sheet, "shop2B", 1, 5, 163, 9};
constinit const BackgroundSectionData D::shop3A = {sheet, "shop3A", 1, 6, 164, 0};
constinit const BackgroundSectionData D::shop3B = {sheet, "shop3B", 1, 6, 164, 0};
constinit const BackgroundSectionData D::townHouse3A = {sheet, "townHouse3A", 1, 16, 195, 35};
