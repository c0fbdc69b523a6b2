/*
 * Lays out the office of zone 3 wave 2 as a fixed run of 23 pieces, which the list base class
 * walks in order.
 */
#include "waves/zone3/wave2/Zone3Wave2BackgroundController.h"

#include "waves/zone3/wave2/Zone3Wave2BackgroundSectionData.h"

Zone3Wave2BackgroundController* Zone3Wave2BackgroundController::create() {
    return engine::createAutoreleased<Zone3Wave2BackgroundController>();
}

Zone3Wave2BackgroundController::Zone3Wave2BackgroundController() {
    using D = Zone3Wave2BackgroundSectionData;
    // officeWallEnd leads into the cubicles and officeCubicleEnd leads out again, so the fourteen
    // cubicle pieces must stay between them. Plain wall and one office follow.
    setList(
        {&D::officeWall,       &D::officeWallEnd,  &D::officeCubicleA, &D::officeCubicleB,
         &D::officeCubicleC,   &D::officeCubicleA, &D::officeCubicleC, &D::officeCubicleC,
         &D::officeCubicleC,   &D::officeCubicleC, &D::officeCubicleC, &D::officeCubicleC,
         &D::officeCubicleC,   &D::officeCubicleC, &D::officeCubicleB, &D::officeCubicleC,
         &D::officeCubicleEnd, &D::officeWall,     &D::officeWall,     &D::officeGlimworksOffice,
         &D::officeWall,       &D::officeWall,     &D::officeWall});
}
