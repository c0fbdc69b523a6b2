/*
 * Declares the twelve pieces in the order the museum first shows them. The controller takes their
 * addresses, so a piece must stay a static member here and have its one definition in the .cpp,
 * however often it is listed.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 2 wave 4.
struct Zone2Wave4BackgroundSectionData {
    static const BackgroundSectionData corridor;
    static const BackgroundSectionData corridorArch;
    static const BackgroundSectionData corridorDisplayCats;
    static const BackgroundSectionData corridorEnd;
    static const BackgroundSectionData hallway;
    static const BackgroundSectionData hallwayEnd;
    static const BackgroundSectionData corridorBigDaddy;
    static const BackgroundSectionData staircase;
    static const BackgroundSectionData corridorDisplayPapersPlease;
    static const BackgroundSectionData corridorDisplayKerbal;
    static const BackgroundSectionData corridorDisplay;
    static const BackgroundSectionData corridorDisplayMrsJohnson;
};
