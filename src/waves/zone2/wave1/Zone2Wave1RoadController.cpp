/*
 * Fills the pool the road is drawn from; the order in the list does not fix the order on the road.
 */
#include "waves/zone2/wave1/Zone2Wave1RoadController.h"

#include "waves/zone2/wave1/Zone2Wave1RoadSectionData.h"

Zone2Wave1RoadController* Zone2Wave1RoadController::create() {
    return engine::createAutoreleased<Zone2Wave1RoadController>();
}

Zone2Wave1RoadController::Zone2Wave1RoadController() {
    using D = Zone2Wave1RoadSectionData;
    setList({&D::roadA, &D::roadB, &D::roadC, &D::roadD});
}
