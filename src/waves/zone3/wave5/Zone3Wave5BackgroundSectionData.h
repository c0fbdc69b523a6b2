/*
 * Declares the rooftop pieces as static members, defined once in the .cpp and shared by pointer.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 3 wave 5.
struct Zone3Wave5BackgroundSectionData {
    static const BackgroundSectionData rooftopAircon;
    static const BackgroundSectionData rooftopStairwell;
    static const BackgroundSectionData rooftopWall;
    static const BackgroundSectionData rooftopWallLarge;
    static const BackgroundSectionData rooftopEnd;
};
