/*
 * Declares the pieces of the executive floor as static members, so the list can repeat a piece by
 * pointing to it again.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 3 wave 4.
struct Zone3Wave4BackgroundSectionData {
    static const BackgroundSectionData ceoWall;
    static const BackgroundSectionData ceoWallGrommet;
    static const BackgroundSectionData ceoDoor;
    static const BackgroundSectionData ceoIndentLeft;
    static const BackgroundSectionData ceoIndentBookshelf;
    static const BackgroundSectionData ceoIndentDesk;
    static const BackgroundSectionData ceoIndentRight;
};
