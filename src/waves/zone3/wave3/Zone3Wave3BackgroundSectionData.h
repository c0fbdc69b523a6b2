/*
 * Declares the laboratory pieces as static members, defined once in the .cpp and shared by
 * pointer.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 3 wave 3.
struct Zone3Wave3BackgroundSectionData {
    static const BackgroundSectionData labWall;
    static const BackgroundSectionData labWallColumn;
    static const BackgroundSectionData labContainmentA;
    static const BackgroundSectionData labContainmentB;
    static const BackgroundSectionData labContainmentPippet;
};
