/*
 * Declares the eleven pieces in the order the street first reaches them. There is one constant per
 * piece, however often the controller lists it: townHouse3A appears nine times there.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 2 wave 1.
struct Zone2Wave1BackgroundSectionData {
    static const BackgroundSectionData townHouse1A;
    static const BackgroundSectionData townHouse1B;
    static const BackgroundSectionData townHouse2A;
    static const BackgroundSectionData townHouse2B;
    static const BackgroundSectionData shop2B;
    static const BackgroundSectionData shop3B;
    static const BackgroundSectionData shop1B;
    static const BackgroundSectionData chinaTownCorner;
    static const BackgroundSectionData shop3A;
    static const BackgroundSectionData shop2A;
    static const BackgroundSectionData townHouse3A;
};
