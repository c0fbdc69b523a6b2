/*
 * Lays out 33 bridge pieces in a steady rhythm: every fifth one is a light, from place 5 to place
 * 30, and three plain pieces follow the last light.
 */
#include "waves/zone2/wave3/Zone2Wave3BackgroundController.h"

#include "waves/zone2/wave3/Zone2Wave3BackgroundSectionData.h"

Zone2Wave3BackgroundController* Zone2Wave3BackgroundController::create() {
    return engine::createAutoreleased<Zone2Wave3BackgroundController>();
}

Zone2Wave3BackgroundController::Zone2Wave3BackgroundController() {
    using D = Zone2Wave3BackgroundSectionData;
    // Each full line here is four plain pieces and a light, so inserting a single piece moves the
    // later lights out of step.
    setList({&D::bridgeA, &D::bridgeA, &D::bridgeB, &D::bridgeA, &D::bridgeLightA,
             &D::bridgeB, &D::bridgeA, &D::bridgeA, &D::bridgeA, &D::bridgeLightB,
             &D::bridgeA, &D::bridgeA, &D::bridgeA, &D::bridgeA, &D::bridgeLightC,
             &D::bridgeB, &D::bridgeA, &D::bridgeB, &D::bridgeA, &D::bridgeLightB,
             &D::bridgeB, &D::bridgeA, &D::bridgeB, &D::bridgeA, &D::bridgeLightB,
             &D::bridgeB, &D::bridgeA, &D::bridgeB, &D::bridgeA, &D::bridgeLightB,
             &D::bridgeB, &D::bridgeA, &D::bridgeB});
}
