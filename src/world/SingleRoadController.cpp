/*
 * Leaves nextIndex at 0, so the road never runs out.
 */
#include "world/SingleRoadController.h"

const RoadSectionData* SingleRoadController::getNextRoadSectionData() {
    return getListEntry(0);
}
