#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of the title screen.
struct ModeSelectBackgroundSectionData {
    static const BackgroundSectionData townHouse1A;
    static const BackgroundSectionData townHouse1B;
    static const BackgroundSectionData townHouse2A;
    static const BackgroundSectionData townHouse2B;
};
