/*
 * Defines the wasteland records, which share one sheet and hang one point below the top of the
 * play area.
 */
#include "waves/zone5/wave1/Zone5Wave1BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone5_wave1";
} // namespace

using D = Zone5Wave1BackgroundSectionData;

constinit const BackgroundSectionData D::wastelandA = {sheet, "wastelandA", 1, 19, 173, -1};
constinit const BackgroundSectionData D::wastelandB = {sheet, "wastelandB", 1, 14, 168, -1};
constinit const BackgroundSectionData D::wastelandZestorama = {
    sheet, "wastelandZestorama", 1, 14, 168, -1};
// Advances the chain by 413 - 44 = 369 points; the other four pieces each advance it by 154.
constinit const BackgroundSectionData D::wastelandC = {sheet, "wastelandC", 1, 44, 413, -1};
constinit const BackgroundSectionData D::wastelandD = {sheet, "wastelandD", 1, 29, 183, -1};
