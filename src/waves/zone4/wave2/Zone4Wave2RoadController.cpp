/*
 * Sets up a road cycle of 14 pieces: eight of recreationFloorA, a strip, four of recreationFloorB
 * and a strip. The closing strip keeps the last recreationFloorB apart from the recreationFloorA
 * that begins the next round.
 */
#include "waves/zone4/wave2/Zone4Wave2RoadController.h"

#include "waves/zone4/wave2/Zone4Wave2RoadSectionData.h"

Zone4Wave2RoadController* Zone4Wave2RoadController::create() {
    return engine::createAutoreleased<Zone4Wave2RoadController>();
}

Zone4Wave2RoadController::Zone4Wave2RoadController() {
    using D = Zone4Wave2RoadSectionData;
    setList({&D::recreationFloorA, &D::recreationFloorA, &D::recreationFloorA, &D::recreationFloorA,
             &D::recreationFloorA, &D::recreationFloorA, &D::recreationFloorA, &D::recreationFloorA,
             &D::recreationFloorStrip, &D::recreationFloorB, &D::recreationFloorB,
             &D::recreationFloorB, &D::recreationFloorB, &D::recreationFloorStrip});
    startX = -120;
}
