/*
 * Declares the wave's pieces for its controller to list by address. The three park pieces are
 * declared again here instead of being borrowed from wave 1's struct, so this wave does not depend
 * on that one's data.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 1 wave 2.
struct Zone1Wave2BackgroundSectionData {
    static const BackgroundSectionData parkGate;
    static const BackgroundSectionData parkMid;
    static const BackgroundSectionData parkRight;
    // A piece of its own beside redTerraceACorner, because the two need different numbers for the
    // same picture.
    static const BackgroundSectionData redTerraceAfterPark;
    static const BackgroundSectionData redTerraceB;
    static const BackgroundSectionData redTerraceC;
    static const BackgroundSectionData redTerraceD;
    static const BackgroundSectionData redTerraceACorner;
    static const BackgroundSectionData whiteTerraceC;
    static const BackgroundSectionData redTerraceA;
    static const BackgroundSectionData whiteTerraceD;
    static const BackgroundSectionData whiteTerraceBCorner;
    static const BackgroundSectionData whiteTerraceA;
    static const BackgroundSectionData whiteTerraceB;
    static const BackgroundSectionData redTerraceCornerHobartQuillsby;
    static const BackgroundSectionData shopACorner;
    static const BackgroundSectionData shopB;
};
