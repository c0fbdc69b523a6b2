/*
 * Declares the sixteen pieces in the order in which the street first uses them. Static members
 * give each piece a single fixed address, and the controller's list is built from those:
 * platformPacificRim, for one, is listed at places 1 and 44, and both entries point to the same
 * constant.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 2 wave 2.
struct Zone2Wave2BackgroundSectionData {
    static const BackgroundSectionData platformPacificRim;
    static const BackgroundSectionData platformB;
    static const BackgroundSectionData platformBluePirateGem;
    static const BackgroundSectionData platformD;
    static const BackgroundSectionData tunnelEnter;
    static const BackgroundSectionData tunnelB;
    static const BackgroundSectionData tunnelE;
    static const BackgroundSectionData tunnelD;
    static const BackgroundSectionData tunnelC;
    static const BackgroundSectionData tunnelA;
    static const BackgroundSectionData tunnelLeave;
    static const BackgroundSectionData platformFallout;
    static const BackgroundSectionData platformMetro2033;
    static const BackgroundSectionData platformA;
    static const BackgroundSectionData platformQuillon;
    static const BackgroundSectionData platformUTube;
};
