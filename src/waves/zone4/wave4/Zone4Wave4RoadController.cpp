/*
 * Gives the road its single piece. No startX is set here, so the value from the base class stands.
 */
#include "waves/zone4/wave4/Zone4Wave4RoadController.h"

#include "waves/zone4/wave4/Zone4Wave4RoadSectionData.h"

Zone4Wave4RoadController* Zone4Wave4RoadController::create() {
    return engine::createAutoreleased<Zone4Wave4RoadController>();
}

Zone4Wave4RoadController::Zone4Wave4RoadController() {
    using D = Zone4Wave4RoadSectionData;
    setList({&D::catLabFloor});
}
