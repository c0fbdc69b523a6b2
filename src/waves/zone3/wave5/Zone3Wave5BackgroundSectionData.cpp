/*
 * Describes the five rooftop pieces as compile-time constants. Their last numbers are all negative
 * and range from -22 for the stairwell to -83 for the wall and the end piece, so they cannot be
 * copied from one piece to another.
 */
#include "waves/zone3/wave5/Zone3Wave5BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone3_wave5";
} // namespace

using D = Zone3Wave5BackgroundSectionData;

constinit const BackgroundSectionData D::rooftopAircon = {sheet, "rooftopAircon", 1, 0, 239, -68};
constinit const BackgroundSectionData D::rooftopStairwell = {sheet, "rooftopStairwell", 1, 0, 239,
                                                             -22};
constinit const BackgroundSectionData D::rooftopWall = {sheet, "rooftopWall", 1, 0, 59, -83};
constinit const BackgroundSectionData D::rooftopWallLarge = {sheet, "rooftopWallLarge", 1, 0, 239,
                                                             -68};
constinit const BackgroundSectionData D::rooftopEnd = {sheet, "rooftopEnd", 1, 0, 500, -83};
