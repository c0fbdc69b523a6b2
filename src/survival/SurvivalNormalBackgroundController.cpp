/*
 * Sets up the shopping street from eight pieces and replaces the base controller's choice of the
 * next one with a random draw.
 */
#include "survival/SurvivalNormalBackgroundController.h"

#include "survival/SurvivalNormalBackgroundSectionData.h"

#include <cstdlib>

SurvivalNormalBackgroundController* SurvivalNormalBackgroundController::create() {
    return engine::createAutoreleased<SurvivalNormalBackgroundController>();
}

SurvivalNormalBackgroundController::SurvivalNormalBackgroundController() {
    using D = SurvivalNormalBackgroundSectionData;
    setList({&D::shop1A, &D::shop1B, &D::shop1C, &D::shop2A, &D::shop2B, &D::shop3A, &D::shop3B,
             &D::townHouse3A});
    wraps = true;
    startX = -30;
}

// Each of the eight pieces comes up one time in eight whatever went before, so a front can follow
// itself.
const BackgroundSectionData* SurvivalNormalBackgroundController::getNextBackgroundSectionData() {
    return getListEntry(static_cast<int>(lrand48() % getListLength()));
}
