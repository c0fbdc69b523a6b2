/*
 * Builds a one-way trip of 52 pieces: four platforms, 33 tunnel pieces and 15 platforms. Neither
 * wraps nor startX is set, so the base class's values hold.
 */
#include "waves/zone2/wave2/Zone2Wave2BackgroundController.h"

#include "waves/zone2/wave2/Zone2Wave2BackgroundSectionData.h"

// The controller comes back autoreleased, so a caller that wants to keep it has to hold a
// reference of its own.
Zone2Wave2BackgroundController* Zone2Wave2BackgroundController::create() {
    return engine::createAutoreleased<Zone2Wave2BackgroundController>();
}

Zone2Wave2BackgroundController::Zone2Wave2BackgroundController() {
    using D = Zone2Wave2BackgroundSectionData;
    // tunnelEnter and tunnelLeave occur once each, at places 5 and 37, and the other tunnel pieces
    // stand only between them. To lengthen the tunnel, add pieces inside that pair; outside it, a
    // tunnel piece would meet a platform without its entrance or exit.
    setList({&D::platformPacificRim,
             &D::platformB,
             &D::platformBluePirateGem,
             &D::platformD,
             &D::tunnelEnter,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelE,
             &D::tunnelD,
             &D::tunnelC,
             &D::tunnelE,
             &D::tunnelE,
             &D::tunnelC,
             &D::tunnelE,
             &D::tunnelC,
             &D::tunnelA,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelD,
             &D::tunnelE,
             &D::tunnelA,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelB,
             &D::tunnelD,
             &D::tunnelC,
             &D::tunnelE,
             &D::tunnelC,
             &D::tunnelE,
             &D::tunnelC,
             &D::tunnelLeave,
             &D::platformFallout,
             &D::platformB,
             &D::platformMetro2033,
             &D::platformD,
             &D::platformB,
             &D::platformA,
             &D::platformPacificRim,
             &D::platformQuillon,
             &D::platformUTube,
             &D::platformA,
             &D::platformB,
             &D::platformD,
             &D::platformA,
             &D::platformA,
             &D::platformB});
}
