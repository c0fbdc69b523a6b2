/*
 * The constructor fixes this road's list at two entries, lobbyFloor then lobbyFloorRug, before
 * create returns the autoreleased controller.
 */
#include "world/Zone3Wave1RoadController.h"

#include "world/Zone3Wave1RoadSectionData.h"

Zone3Wave1RoadController* Zone3Wave1RoadController::create() {
    return engine::createAutoreleased<Zone3Wave1RoadController>();
}

Zone3Wave1RoadController::Zone3Wave1RoadController() {
    using D = Zone3Wave1RoadSectionData;
    setList({&D::lobbyFloor, &D::lobbyFloorRug});
}
