/*
 * The constructor gives this road a single-entry list, labFloor, so create returns an autoreleased
 * controller already set up.
 */
#include "world/Zone3Wave3RoadController.h"

#include "world/Zone3Wave3RoadSectionData.h"

Zone3Wave3RoadController* Zone3Wave3RoadController::create() {
    return engine::createAutoreleased<Zone3Wave3RoadController>();
}

Zone3Wave3RoadController::Zone3Wave3RoadController() {
    using D = Zone3Wave3RoadSectionData;
    setList({&D::labFloor});
}
