#include "world/ListRoadController.h"

void ListRoadController::setList(std::initializer_list<const RoadSectionData*> list) {
    roadSectionList.assign(list.begin(), list.end());
    if (roadSectionList.size() > static_cast<std::size_t>(maxListLength))
        roadSectionList.resize(maxListLength);
    lastIndex = getListLength() - 1;
    nextIndex = 0;
}

const RoadSectionData* ListRoadController::getListEntry(int index) const {
    if (index < 0 || index >= getListLength()) return nullptr;
    return roadSectionList[static_cast<std::size_t>(index)];
}
