/*
 * Sets up the cameo run's street from twelve pieces in the same order as survival easy's list. The
 * pieces come from this run's own data, so changing them here leaves the easy street alone.
 */
#include "survival/SurvivalFizzleBopModeBackgroundController.h"

#include "survival/SurvivalFizzleBopModeBackgroundSectionData.h"

SurvivalFizzleBopModeBackgroundController* SurvivalFizzleBopModeBackgroundController::create() {
    return engine::createAutoreleased<SurvivalFizzleBopModeBackgroundController>();
}

SurvivalFizzleBopModeBackgroundController::SurvivalFizzleBopModeBackgroundController() {
    using D = SurvivalFizzleBopModeBackgroundSectionData;
    setList({&D::redTerraceA, &D::redTerraceB, &D::redTerraceC, &D::redTerraceD, &D::whiteTerraceA,
             &D::whiteTerraceB, &D::whiteTerraceC, &D::whiteTerraceD, &D::redTerraceACorner,
             &D::redTerraceBCorner, &D::whiteTerraceACorner, &D::whiteTerraceBCorner});
    startX = -55;
}
