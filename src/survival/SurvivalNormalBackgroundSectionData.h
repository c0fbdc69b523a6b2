/*
 * Declares the pieces as static constants, so that street lists can point at one piece many times
 * instead of holding copies of it.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of survival medium.
struct SurvivalNormalBackgroundSectionData {
    static const BackgroundSectionData shop1A;
    static const BackgroundSectionData shop1B;
    static const BackgroundSectionData shop1C;
    static const BackgroundSectionData shop2A;
    static const BackgroundSectionData shop2B;
    static const BackgroundSectionData shop3A;
    static const BackgroundSectionData shop3B;
    static const BackgroundSectionData townHouse3A;
};
