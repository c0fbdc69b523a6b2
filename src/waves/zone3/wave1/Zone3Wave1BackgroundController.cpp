/*
 * Lays out the lobby of zone 3 wave 1 as one fixed run of ninety pieces. The constructor hands the
 * whole run to the list base class, which walks it in order. Nothing is drawn at random here, so
 * the look and the length of the wave both follow from this list.
 */
#include "waves/zone3/wave1/Zone3Wave1BackgroundController.h"

#include "waves/zone3/wave1/Zone3Wave1BackgroundSectionData.h"

// The template is given nothing but the type, so the class needs a public constructor without
// arguments.
Zone3Wave1BackgroundController* Zone3Wave1BackgroundController::create() {
    return engine::createAutoreleased<Zone3Wave1BackgroundController>();
}

Zone3Wave1BackgroundController::Zone3Wave1BackgroundController() {
    using D = Zone3Wave1BackgroundSectionData;
    // Wall A and wall B take turns, with furniture, lifts and columns set between them; only once
    // does wall A follow itself, shortly after the second set of chairs. The reception appears a
    // single time, as piece 8. The same piece may stand in the list many times, since an entry is
    // only a pointer to shared constant data. The third set of chairs must stay last if it is to
    // close the wave: a piece added after it moves the end.
    setList({&D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyChairs,     &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyWaterCooler, &D::lobbyWallB,      &D::lobbyReception,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallColumn,  &D::lobbyWallA,       &D::lobbyLift,       &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallColumn, &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyWaterCooler, &D::lobbyWallB,      &D::lobbyWallColumn,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallColumn,  &D::lobbyLift,        &D::lobbyWallColumn, &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyWallA,       &D::lobbyWallB,      &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyWallA,       &D::lobbyWallB,      &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyWallA,       &D::lobbyWallB,      &D::lobbyWallColumn,
             &D::lobbyWaterCooler, &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyChairs,     &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyWallA,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallA,      &D::lobbyWallB,
             &D::lobbyWallA,       &D::lobbyWallB,       &D::lobbyWallColumn, &D::lobbyWaterCooler,
             &D::lobbyWallB,       &D::lobbyWallA,       &D::lobbyWallB,      &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyWallA,       &D::lobbyWallB,      &D::lobbyWallA,
             &D::lobbyWallB,       &D::lobbyChairs});
}
