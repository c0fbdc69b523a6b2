/*
 * Groups the pieces as static constants, so they are used by address without making an object of
 * the struct.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of the Fizzlebop cameo run.
struct SurvivalFizzleBopModeBackgroundSectionData {
    // A further piece needs a declaration here, a definition in the .cpp and an entry in the
    // controller's list.
    static const BackgroundSectionData redTerraceA;
    static const BackgroundSectionData redTerraceB;
    static const BackgroundSectionData redTerraceC;
    static const BackgroundSectionData redTerraceD;
    static const BackgroundSectionData whiteTerraceA;
    static const BackgroundSectionData whiteTerraceB;
    static const BackgroundSectionData whiteTerraceC;
    static const BackgroundSectionData whiteTerraceD;
    // Only the A and B fronts of each colour have a corner.
    static const BackgroundSectionData redTerraceACorner;
    static const BackgroundSectionData redTerraceBCorner;
    static const BackgroundSectionData whiteTerraceACorner;
    static const BackgroundSectionData whiteTerraceBCorner;
};
