/*
 * Hands the base class four road pieces to choose from; the list points at shared constant data.
 */
#include "menus/ModeSelectRoadController.h"

#include "menus/ModeSelectRoadSectionData.h"

ModeSelectRoadController* ModeSelectRoadController::create() {
    return engine::createAutoreleased<ModeSelectRoadController>();
}

ModeSelectRoadController::ModeSelectRoadController() {
    using D = ModeSelectRoadSectionData;
    setList({&D::roadA, &D::roadB, &D::roadC, &D::roadD});
}
