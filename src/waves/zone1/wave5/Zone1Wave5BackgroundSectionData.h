/*
 * Declares the nine pieces in the order the street first uses them. They are static, so the
 * controller can list their addresses without creating or owning anything.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 1 wave 5.
struct Zone1Wave5BackgroundSectionData {
    static const BackgroundSectionData redTerraceA;
    static const BackgroundSectionData redTerraceB;
    static const BackgroundSectionData redTerraceC;
    static const BackgroundSectionData redTerraceD;
    static const BackgroundSectionData whiteTerraceA;
    static const BackgroundSectionData whiteTerraceB;
    static const BackgroundSectionData whiteTerraceC;
    static const BackgroundSectionData whiteTerraceD;
    static const BackgroundSectionData carPark;
};
