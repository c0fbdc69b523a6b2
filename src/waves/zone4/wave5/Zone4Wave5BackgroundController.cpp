/*
 * Lays out a street of nine pieces that repeats, so its length does not end the wave.
 */
#include "waves/zone4/wave5/Zone4Wave5BackgroundController.h"

#include "waves/zone4/wave5/Zone4Wave5BackgroundSectionData.h"

Zone4Wave5BackgroundController* Zone4Wave5BackgroundController::create() {
    return engine::createAutoreleased<Zone4Wave5BackgroundController>();
}

Zone4Wave5BackgroundController::Zone4Wave5BackgroundController() {
    using D = Zone4Wave5BackgroundSectionData;
    setList({&D::mekoWallA, &D::mekoWallB, &D::mekoDoorClosed, &D::mekoWallA, &D::mekoWindowStart,
             &D::mekoWindowMid, &D::mekoWindowMid, &D::mekoWindowEnd, &D::mekoBossRoom});
    // After mekoBossRoom, at index 8, the street goes on with mekoWallA at index 0.
    wraps = true;
    startX = -100;
}
