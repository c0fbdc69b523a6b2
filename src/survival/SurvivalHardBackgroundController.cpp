/*
 * Picks hangar pieces at random while `lastPiece` remembers whether a dock is open. Walls and dock
 * starts come from the list; the middle and end are reached only through an open dock.
 */
#include "survival/SurvivalHardBackgroundController.h"

#include "survival/SurvivalHardBackgroundSectionData.h"

#include <cstdlib>

SurvivalHardBackgroundController* SurvivalHardBackgroundController::create() {
    return engine::createAutoreleased<SurvivalHardBackgroundController>();
}

SurvivalHardBackgroundController::SurvivalHardBackgroundController() {
    using D = SurvivalHardBackgroundSectionData;
    setList({&D::hangarDockStart, &D::hangarWallA, &D::hangarWallB, &D::hangarWallC,
             &D::hangarWallD, &D::hangarWallDoorClosed, &D::hangarWallDoorOpen});
    wraps = true;
    startX = -15;
}

const BackgroundSectionData* SurvivalHardBackgroundController::getNextBackgroundSectionData() {
    using D = SurvivalHardBackgroundSectionData;
    // An even draw either closes the dock or adds another middle, so a dock has one middle on
    // average.
    if (lastPiece == &D::hangarDockStart || lastPiece == &D::hangarDockMid)
        lastPiece = lrand48() % 2 == 1 ? &D::hangarDockEnd : &D::hangarDockMid;
    else
        lastPiece = getListEntry(static_cast<int>(lrand48() % getListLength()));
    return lastPiece;
}
