/*
 * Declares the pieces as shared constants, so a list can hold their addresses and use the same
 * record more than once.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 5 wave 1.
struct Zone5Wave1BackgroundSectionData {
    static const BackgroundSectionData wastelandA;
    static const BackgroundSectionData wastelandB;
    static const BackgroundSectionData wastelandZestorama;
    static const BackgroundSectionData wastelandC;
    static const BackgroundSectionData wastelandD;
};
