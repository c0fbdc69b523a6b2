/*
 * Describes the seven pieces of the executive floor as compile-time constants on one sheet. Their
 * last number is not uniform: ceoWall and ceoIndentLeft have 11, the other five 12.
 */
#include "waves/zone3/wave4/Zone3Wave4BackgroundSectionData.h"

namespace {
constexpr const char* sheet = "level_zone3_wave4";
} // namespace

using D = Zone3Wave4BackgroundSectionData;

constinit const BackgroundSectionData D::ceoWall = {sheet, "ceoWall", 1, 0, 122, 11};
constinit const BackgroundSectionData D::ceoWallGrommet = {sheet, "ceoWallGrommet", 1, 0, 123, 12};
constinit const BackgroundSectionData D::ceoDoor = {sheet, "ceoDoor", 1, 0, 122, 12};
constinit const BackgroundSectionData D::ceoIndentLeft = {sheet, "ceoIndentLeft", 1, 0, 119, 11};
constinit const BackgroundSectionData D::ceoIndentBookshelf = {
    sheet, "ceoIndentBookshelf", 1, 0, 119, 12};
constinit const BackgroundSectionData D::ceoIndentDesk = {sheet, "ceoIndentDesk", 1, 0, 119, 12};
// The right side is not a mirror of the left: it has 182 where ceoIndentLeft has 119.
constinit const BackgroundSectionData D::ceoIndentRight = {sheet, "ceoIndentRight", 1, 0, 182, 12};
