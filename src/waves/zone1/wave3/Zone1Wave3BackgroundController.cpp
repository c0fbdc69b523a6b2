/*
 * Lists the third street by pointer, from five shared pieces.
 */
#include "waves/zone1/wave3/Zone1Wave3BackgroundController.h"

#include "waves/zone1/wave3/Zone1Wave3BackgroundSectionData.h"

Zone1Wave3BackgroundController* Zone1Wave3BackgroundController::create() {
    return engine::createAutoreleased<Zone1Wave3BackgroundController>();
}

Zone1Wave3BackgroundController::Zone1Wave3BackgroundController() {
    using D = Zone1Wave3BackgroundSectionData;
    // Sixteen pieces: industry broken up by the canal and two corners, then three garages, the
    // piece that wave 4's street opens with.
    setList({&D::industry, &D::industry, &D::industry, &D::industry, &D::industryCanal,
             &D::industry, &D::industry, &D::industry, &D::industryCornerA, &D::industry,
             &D::industry, &D::industry, &D::industryCornerB, &D::garages, &D::garages,
             &D::garages});
    startX = -10;
}
