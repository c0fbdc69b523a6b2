/*
 * Gives the office road its floor.
 */
#include "waves/zone3/wave2/Zone3Wave2RoadController.h"

#include "waves/zone3/wave2/Zone3Wave2RoadSectionData.h"

Zone3Wave2RoadController* Zone3Wave2RoadController::create() {
    return engine::createAutoreleased<Zone3Wave2RoadController>();
}

Zone3Wave2RoadController::Zone3Wave2RoadController() {
    using D = Zone3Wave2RoadSectionData;
    // With one piece in the list, every random draw gives the same floor.
    setList({&D::tracks});
}
