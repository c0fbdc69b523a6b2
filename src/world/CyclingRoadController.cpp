/*
 * Goes back to 0 after the last entry, so nextIndex never passes the end of a filled list.
 */
#include "world/CyclingRoadController.h"

const RoadSectionData* CyclingRoadController::getNextRoadSectionData() {
    const RoadSectionData* data = getListEntry(nextIndex);
    nextIndex = nextIndex < lastIndex ? nextIndex + 1 : 0;
    return data;
}
