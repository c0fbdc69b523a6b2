/*
 * Stores the pieces and hands them out by index, while the inherited chain decides when to stop or
 * wrap.
 */
#include "world/ListBackgroundController.h"

#include "world/BackgroundSectionData.h"
#include "world/SectionSetup.h"

void ListBackgroundController::setList(std::initializer_list<const BackgroundSectionData*> list) {
    // An empty list gives -1, so nextIndex 0 is already past the end and nothing is laid.
    lastIndex = SectionSetup::assignList(backgroundSectionList, list, maxListLength);
    nextIndex = 0;
}

const BackgroundSectionData* ListBackgroundController::getListEntry(int index) const {
    return SectionSetup::listEntry(backgroundSectionList, index);
}

const BackgroundSectionData* ListBackgroundController::getNextBackgroundSectionData() {
    return getListEntry(nextIndex++);
}
