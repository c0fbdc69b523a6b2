/*
 * Declares the lab pieces as shared constants; the street list holds their addresses, so they have
 * to outlive the controller, which static members do.
 */
#pragma once

#include "world/BackgroundSectionData.h"

// The background pieces of zone 4 wave 4.
struct Zone4Wave4BackgroundSectionData {
    static const BackgroundSectionData catLabWallA;
    static const BackgroundSectionData catLabWallB;
    static const BackgroundSectionData catLabWallScienceBay;
    static const BackgroundSectionData catLabScience;
    static const BackgroundSectionData catLabDoorClosed;
    static const BackgroundSectionData catLabHoldingChamber;
};
