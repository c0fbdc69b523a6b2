/*
 * Sets up the terrace street by handing the base controller twelve pieces, eight plain fronts and
 * then four corners, and a start left of zero.
 */
#include "survival/SurvivalEasyBackgroundController.h"

#include "survival/SurvivalEasyBackgroundSectionData.h"

SurvivalEasyBackgroundController* SurvivalEasyBackgroundController::create() {
    return engine::createAutoreleased<SurvivalEasyBackgroundController>();
}

SurvivalEasyBackgroundController::SurvivalEasyBackgroundController() {
    using D = SurvivalEasyBackgroundSectionData;
    // The pieces are static members, so these addresses stay valid throughout.
    setList({&D::redTerraceA, &D::redTerraceB, &D::redTerraceC, &D::redTerraceD, &D::whiteTerraceA,
             &D::whiteTerraceB, &D::whiteTerraceC, &D::whiteTerraceD, &D::redTerraceACorner,
             &D::redTerraceBCorner, &D::whiteTerraceACorner, &D::whiteTerraceBCorner});
    startX = -55;
}
