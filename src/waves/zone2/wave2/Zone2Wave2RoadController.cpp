/*
 * Uses the random road with a pool of one, so every draw gives the tracks piece.
 */
#include "waves/zone2/wave2/Zone2Wave2RoadController.h"

#include "waves/zone2/wave2/Zone2Wave2RoadSectionData.h"

Zone2Wave2RoadController* Zone2Wave2RoadController::create() {
    return engine::createAutoreleased<Zone2Wave2RoadController>();
}

Zone2Wave2RoadController::Zone2Wave2RoadController() {
    using D = Zone2Wave2RoadSectionData;
    setList({&D::tracks});
}
