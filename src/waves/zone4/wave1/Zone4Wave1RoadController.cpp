/*
 * Gives the random road its three hangar floor pieces, each listed once, and starts it at x =
 * -120, left of zero.
 */
#include "waves/zone4/wave1/Zone4Wave1RoadController.h"

#include "waves/zone4/wave1/Zone4Wave1RoadSectionData.h"

Zone4Wave1RoadController* Zone4Wave1RoadController::create() {
    return engine::createAutoreleased<Zone4Wave1RoadController>();
}

Zone4Wave1RoadController::Zone4Wave1RoadController() {
    using D = Zone4Wave1RoadSectionData;
    setList({&D::hangarFloorA, &D::hangarFloorB, &D::hangarFloorC});
    startX = -120;
}
