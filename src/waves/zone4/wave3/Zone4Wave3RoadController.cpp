/*
 * Sets up a road cycle of 11 pieces that reads the same in both directions around
 * engineeringFloorD. Three engineeringFloorA pieces stand at either end, so six come in a row
 * where one round meets the next.
 */
#include "waves/zone4/wave3/Zone4Wave3RoadController.h"

#include "waves/zone4/wave3/Zone4Wave3RoadSectionData.h"

Zone4Wave3RoadController* Zone4Wave3RoadController::create() {
    return engine::createAutoreleased<Zone4Wave3RoadController>();
}

Zone4Wave3RoadController::Zone4Wave3RoadController() {
    using D = Zone4Wave3RoadSectionData;
    setList({&D::engineeringFloorA, &D::engineeringFloorA, &D::engineeringFloorA,
             &D::engineeringFloorB, &D::engineeringFloorC, &D::engineeringFloorD,
             &D::engineeringFloorC, &D::engineeringFloorB, &D::engineeringFloorA,
             &D::engineeringFloorA, &D::engineeringFloorA});
    startX = -120;
}
