/*
 * Declares the office pieces as static members with a single definition each, so the list can hold
 * plain pointers that stay valid while the program runs.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 3 wave 2.
struct Zone3Wave2BackgroundSectionData {
    static const BackgroundSectionData officeWall;
    static const BackgroundSectionData officeWallEnd;
    static const BackgroundSectionData officeCubicleA;
    static const BackgroundSectionData officeCubicleB;
    static const BackgroundSectionData officeCubicleC;
    static const BackgroundSectionData officeCubicleEnd;
    static const BackgroundSectionData officeGlimworksOffice;
};
