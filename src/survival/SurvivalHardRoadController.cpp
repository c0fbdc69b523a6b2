/*
 * Sets up the hangar road by giving the random road controller three floor pieces and a start left
 * of zero.
 */
#include "survival/SurvivalHardRoadController.h"

#include "survival/SurvivalHardRoadSectionData.h"

SurvivalHardRoadController* SurvivalHardRoadController::create() {
    return engine::createAutoreleased<SurvivalHardRoadController>();
}

SurvivalHardRoadController::SurvivalHardRoadController() {
    using D = SurvivalHardRoadSectionData;
    setList({&D::hangarFloorA, &D::hangarFloorB, &D::hangarFloorC});
    startX = -120;
}
