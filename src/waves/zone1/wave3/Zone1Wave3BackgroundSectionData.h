/*
 * Declares the five pieces once, so the sixteen places in the street list can share them by
 * address.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 1 wave 3.
struct Zone1Wave3BackgroundSectionData {
    static const BackgroundSectionData industry;
    static const BackgroundSectionData industryCanal;
    static const BackgroundSectionData industryCornerA;
    static const BackgroundSectionData industryCornerB;
    static const BackgroundSectionData garages;
};
