/*
 * Supplies a one-entry list, so lastIndex and nextIndex both stay 0 and the road chain never runs
 * out.
 */
#include "waves/zone4/wave5/Zone4Wave5RoadController.h"

#include "waves/zone4/wave5/Zone4Wave5RoadSectionData.h"

Zone4Wave5RoadController* Zone4Wave5RoadController::create() {
    return engine::createAutoreleased<Zone4Wave5RoadController>();
}

Zone4Wave5RoadController::Zone4Wave5RoadController() {
    using D = Zone4Wave5RoadSectionData;
    setList({&D::mekoFloor});
    startX = -70;
}
