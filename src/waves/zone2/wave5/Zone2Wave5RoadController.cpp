/*
 * Supplies the four road pieces of zone 2 wave 5 to the random road base, which does the laying.
 */
#include "waves/zone2/wave5/Zone2Wave5RoadController.h"

#include "waves/zone2/wave5/Zone2Wave5RoadSectionData.h"

Zone2Wave5RoadController* Zone2Wave5RoadController::create() {
    return engine::createAutoreleased<Zone2Wave5RoadController>();
}

Zone2Wave5RoadController::Zone2Wave5RoadController() {
    using D = Zone2Wave5RoadSectionData;
    // Passes addresses, not copies. The pieces are static members, so they outlive the controller.
    setList({&D::roadA, &D::roadB, &D::roadC, &D::roadD});
}
