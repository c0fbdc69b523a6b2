/*
 * Gives the random road two floor pieces to draw from; their order here does not matter to the
 * layout.
 */
#include "waves/zone2/wave4/Zone2Wave4RoadController.h"

#include "waves/zone2/wave4/Zone2Wave4RoadSectionData.h"

Zone2Wave4RoadController* Zone2Wave4RoadController::create() {
    return engine::createAutoreleased<Zone2Wave4RoadController>();
}

Zone2Wave4RoadController::Zone2Wave4RoadController() {
    using D = Zone2Wave4RoadSectionData;
    setList({&D::floorA, &D::floorB});
}
