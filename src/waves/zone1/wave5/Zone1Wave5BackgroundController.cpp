/*
 * Lists twelve pieces, from redTerraceA to carPark, and then starts over from the first.
 */
#include "waves/zone1/wave5/Zone1Wave5BackgroundController.h"

#include "waves/zone1/wave5/Zone1Wave5BackgroundSectionData.h"

Zone1Wave5BackgroundController* Zone1Wave5BackgroundController::create() {
    return engine::createAutoreleased<Zone1Wave5BackgroundController>();
}

Zone1Wave5BackgroundController::Zone1Wave5BackgroundController() {
    using D = Zone1Wave5BackgroundSectionData;
    setList({&D::redTerraceA, &D::redTerraceB, &D::redTerraceC, &D::redTerraceD, &D::redTerraceA,
             &D::whiteTerraceA, &D::whiteTerraceB, &D::whiteTerraceC, &D::whiteTerraceD,
             &D::redTerraceA, &D::redTerraceB, &D::carPark});
    // Without this the street would run out at carPark; with it, carPark is followed by
    // redTerraceA again.
    wraps = true;
    startX = -50;
}
