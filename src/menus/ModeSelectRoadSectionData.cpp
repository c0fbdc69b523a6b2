/*
 * Defines the four road pieces as compile-time constants, alike in everything but the frame name,
 * so swapping one for another changes only the picture.
 */
#include "menus/ModeSelectRoadSectionData.h"

namespace {
constexpr const char* sheet = "level_zone1_wave1";
} // namespace

using D = ModeSelectRoadSectionData;

constinit const RoadSectionData D::roadA = {sheet, "roadA", 1, 0, 60, 0};
constinit const RoadSectionData D::roadB = {sheet, "roadB", 1, 0, 60, 0};
constinit const RoadSectionData D::roadC = {sheet, "roadC", 1, 0, 60, 0};
constinit const RoadSectionData D::roadD = {sheet, "roadD", 1, 0, 60, 0};
