/*
 * Declares the pieces of the repeating street as shared constants, so each round uses the same
 * objects through their addresses instead of making new ones.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 4 wave 5.
struct Zone4Wave5BackgroundSectionData {
    static const BackgroundSectionData mekoWallA;
    static const BackgroundSectionData mekoWallB;
    static const BackgroundSectionData mekoDoorClosed;
    static const BackgroundSectionData mekoWindowStart;
    static const BackgroundSectionData mekoWindowMid;
    static const BackgroundSectionData mekoWindowEnd;
    static const BackgroundSectionData mekoBossRoom;
};
