/*
 * Gives the laboratory road its floor.
 */
#include "waves/zone3/wave3/Zone3Wave3RoadController.h"

#include "waves/zone3/wave3/Zone3Wave3RoadSectionData.h"

Zone3Wave3RoadController* Zone3Wave3RoadController::create() {
    return engine::createAutoreleased<Zone3Wave3RoadController>();
}

Zone3Wave3RoadController::Zone3Wave3RoadController() {
    using D = Zone3Wave3RoadSectionData;
    // A list of one makes the random draw come out the same each time.
    setList({&D::labFloor});
}
