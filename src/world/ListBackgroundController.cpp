#include "world/ListBackgroundController.h"

void ListBackgroundController::setList(std::initializer_list<const BackgroundSectionData*> list) {
    backgroundSectionList.assign(list.begin(), list.end());
    if (backgroundSectionList.size() > static_cast<std::size_t>(maxListLength))
        backgroundSectionList.resize(maxListLength);
    lastIndex = getListLength() - 1;
    nextIndex = 0;
}

const BackgroundSectionData* ListBackgroundController::getListEntry(int index) const {
    if (index < 0 || index >= getListLength()) return nullptr;
    return backgroundSectionList[static_cast<std::size_t>(index)];
}

const BackgroundSectionData* ListBackgroundController::getNextBackgroundSectionData() {
    return getListEntry(nextIndex++);
}
