/*
 * Lays out the street of this wave as a fixed list of 46 pointers to shared piece constants. The
 * constructor fills it once and the base class lays it in order, so the last catLabWallA ends the
 * wave.
 */
#include "waves/zone4/wave4/Zone4Wave4BackgroundController.h"

#include "waves/zone4/wave4/Zone4Wave4BackgroundSectionData.h"

Zone4Wave4BackgroundController* Zone4Wave4BackgroundController::create() {
    return engine::createAutoreleased<Zone4Wave4BackgroundController>();
}

Zone4Wave4BackgroundController::Zone4Wave4BackgroundController() {
    using D = Zone4Wave4BackgroundSectionData;
    // Plain walls keep the larger pieces apart: no catLabScience stands next to another, and the
    // four catLabHoldingChamber pieces take every other place from the 26th to the 32nd entry.
    // catLabWallScienceBay comes once, as the 7th.
    setList({&D::catLabWallA,          &D::catLabWallA,          &D::catLabWallA,
             &D::catLabWallB,          &D::catLabWallB,          &D::catLabWallA,
             &D::catLabWallScienceBay, &D::catLabWallB,          &D::catLabWallA,
             &D::catLabWallA,          &D::catLabScience,        &D::catLabWallA,
             &D::catLabScience,        &D::catLabWallB,          &D::catLabScience,
             &D::catLabWallA,          &D::catLabDoorClosed,     &D::catLabScience,
             &D::catLabWallA,          &D::catLabWallA,          &D::catLabWallB,
             &D::catLabDoorClosed,     &D::catLabWallA,          &D::catLabDoorClosed,
             &D::catLabWallB,          &D::catLabHoldingChamber, &D::catLabWallA,
             &D::catLabHoldingChamber, &D::catLabWallB,          &D::catLabHoldingChamber,
             &D::catLabWallA,          &D::catLabHoldingChamber, &D::catLabWallA,
             &D::catLabWallA,          &D::catLabDoorClosed,     &D::catLabWallB,
             &D::catLabScience,        &D::catLabWallB,          &D::catLabScience,
             &D::catLabWallA,          &D::catLabScience,        &D::catLabWallA,
             &D::catLabScience,        &D::catLabWallA,          &D::catLabWallA,
             &D::catLabWallA});
    startX = -50;
}
