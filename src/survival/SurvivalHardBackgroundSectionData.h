#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of survival hard. The dock middle and end close a dock once it has
// started and are not among the pieces drawn at random.
struct SurvivalHardBackgroundSectionData {
    static const BackgroundSectionData hangarDockStart;
    static const BackgroundSectionData hangarWallA;
    static const BackgroundSectionData hangarWallB;
    static const BackgroundSectionData hangarWallC;
    static const BackgroundSectionData hangarWallD;
    static const BackgroundSectionData hangarWallDoorClosed;
    static const BackgroundSectionData hangarWallDoorOpen;
    static const BackgroundSectionData hangarDockMid;
    static const BackgroundSectionData hangarDockEnd;
};
