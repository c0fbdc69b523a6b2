/*
 * Gives the three hangar floor pieces their values; apart from their names they are alike, all on
 * one sheet.
 */
#include "survival/SurvivalHardRoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone4_wave1";
} // namespace

using D = SurvivalHardRoadSectionData;

constinit const RoadSectionData D::hangarFloorA = {sheet, "hangarFloorA", 1, 0, 62, 0};
constinit const RoadSectionData D::hangarFloorB = {sheet, "hangarFloorB", 1, 0, 62, 0};
constinit const RoadSectionData D::hangarFloorC = {sheet, "hangarFloorC", 1, 0, 62, 0};
