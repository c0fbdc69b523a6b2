/*
 * Lays out the first street by handing the base class a list of pointers to shared pieces, so
 * repeats cost nothing but a pointer.
 */
#include "waves/zone1/wave1/Zone1Wave1BackgroundController.h"

#include "waves/zone1/wave1/Zone1Wave1BackgroundSectionData.h"

Zone1Wave1BackgroundController* Zone1Wave1BackgroundController::create() {
    return engine::createAutoreleased<Zone1Wave1BackgroundController>();
}

Zone1Wave1BackgroundController::Zone1Wave1BackgroundController() {
    using D = Zone1Wave1BackgroundSectionData;
    // Twenty pieces: twelve houses in mixed order, then the park, which wave 2's list takes up
    // again at its gate.
    setList({&D::detachedHouseA, &D::detachedHouseB, &D::detachedHouseC, &D::detachedHouseA,
             &D::detachedHouseC, &D::detachedHouseB, &D::detachedHouseB, &D::detachedHouseA,
             &D::detachedHouseA, &D::detachedHouseC, &D::detachedHouseB, &D::detachedHouseB,
             &D::parkLeft,       &D::parkMid,        &D::parkGate,       &D::parkMid,
             &D::parkMid,        &D::parkMid,        &D::parkMid,        &D::parkMid});
    startX = -55;
}
