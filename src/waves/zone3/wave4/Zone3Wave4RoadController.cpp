/*
 * Gives the executive floor its road.
 */
#include "waves/zone3/wave4/Zone3Wave4RoadController.h"

#include "waves/zone3/wave4/Zone3Wave4RoadSectionData.h"

Zone3Wave4RoadController* Zone3Wave4RoadController::create() {
    return engine::createAutoreleased<Zone3Wave4RoadController>();
}

Zone3Wave4RoadController::Zone3Wave4RoadController() {
    using D = Zone3Wave4RoadSectionData;
    // The draw is random, but with one piece it has one outcome.
    setList({&D::ceoFloor});
}
