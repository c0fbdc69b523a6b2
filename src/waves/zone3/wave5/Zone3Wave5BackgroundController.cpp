/*
 * Lays out the rooftops of zone 3 wave 5 as a short fixed run of eight pieces.
 */
#include "waves/zone3/wave5/Zone3Wave5BackgroundController.h"

#include "waves/zone3/wave5/Zone3Wave5BackgroundSectionData.h"

Zone3Wave5BackgroundController* Zone3Wave5BackgroundController::create() {
    return engine::createAutoreleased<Zone3Wave5BackgroundController>();
}

Zone3Wave5BackgroundController::Zone3Wave5BackgroundController() {
    using D = Zone3Wave5BackgroundSectionData;
    // rooftopEnd is used once and belongs last, where it closes the run.
    setList({&D::rooftopAircon, &D::rooftopStairwell, &D::rooftopWall, &D::rooftopStairwell,
             &D::rooftopWall, &D::rooftopAircon, &D::rooftopWallLarge, &D::rooftopEnd});
}
