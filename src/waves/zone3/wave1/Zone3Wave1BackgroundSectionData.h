/*
 * Declares the lobby pieces as static members defined once in the .cpp, so whoever points to a
 * piece shares the same object.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 3 wave 1.
struct Zone3Wave1BackgroundSectionData {
    static const BackgroundSectionData lobbyWallA;
    static const BackgroundSectionData lobbyWallB;
    static const BackgroundSectionData lobbyChairs;
    static const BackgroundSectionData lobbyWaterCooler;
    static const BackgroundSectionData lobbyReception;
    static const BackgroundSectionData lobbyWallColumn;
    static const BackgroundSectionData lobbyLift;
};
