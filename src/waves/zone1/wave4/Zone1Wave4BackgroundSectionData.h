/*
 * Declares the pieces as static constants, so each has one address for the whole run and no
 * instance of the struct is needed. A new piece takes a declaration here and a definition in the
 * .cpp, or its first use fails to link.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 1 wave 4.
struct Zone1Wave4BackgroundSectionData {
    static const BackgroundSectionData garages;
    static const BackgroundSectionData redTerraceACornerTransitionFromGarages;
    static const BackgroundSectionData whiteTerraceB;
    static const BackgroundSectionData whiteTerraceA;
    static const BackgroundSectionData redTerraceD;
    static const BackgroundSectionData whiteTerraceC;
    static const BackgroundSectionData redTerraceBCorner;
    static const BackgroundSectionData redTerraceB;
    static const BackgroundSectionData redTerraceC;
    static const BackgroundSectionData redTerraceA;
    static const BackgroundSectionData whiteTerraceBCorner;
    static const BackgroundSectionData whiteTerraceD;
    static const BackgroundSectionData winchester;
};
