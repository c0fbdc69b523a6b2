/*
 * Defines the four house pieces, which share a sheet and differ only in their frame names.
 */
#include "menus/ModeSelectBackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone2_wave1";
} // namespace

using D = ModeSelectBackgroundSectionData;

// constinit has these ready before any run-time initialisation, so other static set-up can use
// them.
constinit const BackgroundSectionData D::townHouse1A = {sheet, "townHouse1A", 1, 0, 146, 20};
constinit const BackgroundSectionData D::townHouse1B = {sheet, "townHouse1B", 1, 0, 146, 20};
constinit const BackgroundSectionData D::townHouse2A = {sheet, "townHouse2A", 1, 0, 146, 20};
constinit const BackgroundSectionData D::townHouse2B = {sheet, "townHouse2B", 1, 0, 146, 20};
