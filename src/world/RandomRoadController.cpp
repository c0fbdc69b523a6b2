/*
 * Draws by chance and leaves nextIndex alone, so a filled list never runs out.
 */
#include "world/RandomRoadController.h"

#include <cstdlib>

const RoadSectionData* RandomRoadController::getNextRoadSectionData() {
    // An empty list would make the divisor 0.
    if (lastIndex < 0) return nullptr;
    return getListEntry(static_cast<int>(lrand48() % (lastIndex + 1)));
}
