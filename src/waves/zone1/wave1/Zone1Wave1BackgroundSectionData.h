/*
 * Declares the pieces that the wave's controller lists by address; their values stand in the
 * source file beside it.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 1 wave 1.
struct Zone1Wave1BackgroundSectionData {
    static const BackgroundSectionData detachedHouseA;
    static const BackgroundSectionData detachedHouseB;
    static const BackgroundSectionData detachedHouseC;
    static const BackgroundSectionData parkLeft;
    static const BackgroundSectionData parkMid;
    static const BackgroundSectionData parkGate;
};
