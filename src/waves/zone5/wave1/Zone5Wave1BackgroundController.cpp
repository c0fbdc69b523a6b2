/*
 * Gives the inherited chain six entries, one record used twice, and lets it start over.
 */
#include "waves/zone5/wave1/Zone5Wave1BackgroundController.h"

#include "waves/zone5/wave1/Zone5Wave1BackgroundSectionData.h"

Zone5Wave1BackgroundController* Zone5Wave1BackgroundController::create() {
    return engine::createAutoreleased<Zone5Wave1BackgroundController>();
}

Zone5Wave1BackgroundController::Zone5Wave1BackgroundController() {
    using D = Zone5Wave1BackgroundSectionData;
    setList({&D::wastelandA, &D::wastelandB, &D::wastelandA, &D::wastelandZestorama, &D::wastelandC,
             &D::wastelandD});
    // With wrapping on, nextIndex 6 goes back to 0 and no piece is marked as the last.
    wraps = true;
    startX = -20;
}
