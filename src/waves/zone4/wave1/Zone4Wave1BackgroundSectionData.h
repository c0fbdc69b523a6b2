/*
 * Declares one shared constant for each hangar piece. These lines only declare: a new piece also
 * needs exactly one definition in a .cpp file, and the order here is not a laying order.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 4 wave 1.
struct Zone4Wave1BackgroundSectionData {
    static const BackgroundSectionData hangarWallA;
    static const BackgroundSectionData hangarWallB;
    static const BackgroundSectionData hangarWallD;
    static const BackgroundSectionData hangarDockStart;
    static const BackgroundSectionData hangarDockMid;
    static const BackgroundSectionData hangarDockEnd;
    static const BackgroundSectionData hangarWallC;
    static const BackgroundSectionData hangarWallDoorClosed;
    static const BackgroundSectionData hangarWallDoorOpen;
};
