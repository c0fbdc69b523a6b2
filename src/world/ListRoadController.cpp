/*
 * Stores the road pieces for a subclass to pick from. An empty list sets lastIndex to -1, which
 * stops the chain before a pick.
 */
#include "world/ListRoadController.h"

#include "world/RoadSectionData.h"
#include "world/SectionSetup.h"

void ListRoadController::setList(std::initializer_list<const RoadSectionData*> list) {
    lastIndex = SectionSetup::assignList(roadSectionList, list, maxListLength);
    nextIndex = 0;
}

const RoadSectionData* ListRoadController::getListEntry(int index) const {
    return SectionSetup::listEntry(roadSectionList, index);
}
