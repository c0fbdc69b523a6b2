/*
 * Declares the wall pieces that the street list refers to by address; each has a single definition
 * in the .cpp file, however often the list repeats it.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 4 wave 3.
struct Zone4Wave3BackgroundSectionData {
    static const BackgroundSectionData engineeringWallA;
    static const BackgroundSectionData engineeringWallB;
    static const BackgroundSectionData engineeringWallC;
    static const BackgroundSectionData engineeringWallDoorClosed;
    static const BackgroundSectionData engineeringWallDoorOpen;
    static const BackgroundSectionData engineeringWallD;
};
