/*
 * Declares the wall pieces once, so that the street list can repeat them by pointer without
 * copying. A new piece needs a declaration here and a definition in the .cpp file, and shows up
 * only when the controller lists it.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 4 wave 2.
struct Zone4Wave2BackgroundSectionData {
    static const BackgroundSectionData recreationWallA;
    static const BackgroundSectionData recreationWallB;
    static const BackgroundSectionData recreationWallC;
    static const BackgroundSectionData recreationWallIndentStart;
    static const BackgroundSectionData recreationWallIndentA;
    static const BackgroundSectionData recreationWallIndentDoor;
    static const BackgroundSectionData recreationWallIndentEndB;
    static const BackgroundSectionData recreationDoorOpen;
    static const BackgroundSectionData catwall;
    static const BackgroundSectionData recreationDoorClosed;
    static const BackgroundSectionData recreationWallIndentEndA;
};
