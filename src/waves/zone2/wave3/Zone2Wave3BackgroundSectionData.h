/*
 * Declares the five pieces as static constants, so the controller can list the same one many times
 * by address.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 2 wave 3.
struct Zone2Wave3BackgroundSectionData {
    static const BackgroundSectionData bridgeA;
    static const BackgroundSectionData bridgeB;
    static const BackgroundSectionData bridgeLightA;
    static const BackgroundSectionData bridgeLightB;
    static const BackgroundSectionData bridgeLightC;
};
