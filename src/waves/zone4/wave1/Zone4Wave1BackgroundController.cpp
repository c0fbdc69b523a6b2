/*
 * Lays out the hangar of zone 4 wave 1 as a fixed run of 64 pieces and sets where the run starts.
 * The constructor does both, so a controller from create() is ready with its list and its start in
 * place.
 */
#include "waves/zone4/wave1/Zone4Wave1BackgroundController.h"

#include "waves/zone4/wave1/Zone4Wave1BackgroundSectionData.h"

Zone4Wave1BackgroundController* Zone4Wave1BackgroundController::create() {
    return engine::createAutoreleased<Zone4Wave1BackgroundController>();
}

Zone4Wave1BackgroundController::Zone4Wave1BackgroundController() {
    using D = Zone4Wave1BackgroundSectionData;
    // Docks and doors come in groups with fixed edges. A dock runs from hangarDockStart over any
    // number of middle pieces to hangarDockEnd, with hangarWallD on both sides; the first has two
    // middles, the second seven. A row of doors has hangarWallC at both ends and hangarWallD
    // between the doors, as in pieces 14 to 18, which hold the only open door.
    setList({&D::hangarWallA,          &D::hangarWallB,          &D::hangarWallD,
             &D::hangarDockStart,      &D::hangarDockMid,        &D::hangarDockMid,
             &D::hangarDockEnd,        &D::hangarWallD,          &D::hangarWallB,
             &D::hangarWallA,          &D::hangarWallA,          &D::hangarWallB,
             &D::hangarWallA,          &D::hangarWallC,          &D::hangarWallDoorClosed,
             &D::hangarWallD,          &D::hangarWallDoorOpen,   &D::hangarWallC,
             &D::hangarWallA,          &D::hangarWallB,          &D::hangarWallA,
             &D::hangarWallA,          &D::hangarWallB,          &D::hangarWallA,
             &D::hangarWallD,          &D::hangarDockStart,      &D::hangarDockMid,
             &D::hangarDockMid,        &D::hangarDockMid,        &D::hangarDockMid,
             &D::hangarDockMid,        &D::hangarDockMid,        &D::hangarDockMid,
             &D::hangarDockEnd,        &D::hangarWallD,          &D::hangarWallA,
             &D::hangarWallB,          &D::hangarWallA,          &D::hangarWallB,
             &D::hangarWallA,          &D::hangarWallB,          &D::hangarWallA,
             &D::hangarWallC,          &D::hangarWallDoorClosed, &D::hangarWallD,
             &D::hangarWallDoorClosed, &D::hangarWallD,          &D::hangarWallDoorClosed,
             &D::hangarWallD,          &D::hangarWallDoorClosed, &D::hangarWallC,
             &D::hangarWallA,          &D::hangarWallB,          &D::hangarWallA,
             &D::hangarWallB,          &D::hangarWallC,          &D::hangarWallB,
             &D::hangarWallA,          &D::hangarWallB,          &D::hangarWallA,
             &D::hangarWallB,          &D::hangarWallA,          &D::hangarWallB,
             &D::hangarWallA});
    // Set in the body, after the base constructor has run, so it replaces the start the base came
    // with. The background controllers of zone 3 leave that start alone.
    startX = -15;
}
