/*
 * Gives the lobby road its plain floor and its rug floor; the base class decides how they are
 * laid.
 */
#include "waves/zone3/wave1/Zone3Wave1RoadController.h"

#include "waves/zone3/wave1/Zone3Wave1RoadSectionData.h"

Zone3Wave1RoadController* Zone3Wave1RoadController::create() {
    return engine::createAutoreleased<Zone3Wave1RoadController>();
}

Zone3Wave1RoadController::Zone3Wave1RoadController() {
    using D = Zone3Wave1RoadSectionData;
    setList({&D::lobbyFloor, &D::lobbyFloorRug});
}
