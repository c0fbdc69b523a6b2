/*
 * Gives the base class a fixed row of nine house pieces drawn from four shared ones.
 */
#include "menus/ModeSelectBackgroundController.h"

#include "menus/ModeSelectBackgroundSectionData.h"

ModeSelectBackgroundController* ModeSelectBackgroundController::create() {
    return engine::createAutoreleased<ModeSelectBackgroundController>();
}

ModeSelectBackgroundController::ModeSelectBackgroundController() {
    using D = ModeSelectBackgroundSectionData;
    // A piece may appear several times, since the list holds pointers to shared data.
    setList({&D::townHouse1A, &D::townHouse1A, &D::townHouse1B, &D::townHouse1A, &D::townHouse2A,
             &D::townHouse2A, &D::townHouse1A, &D::townHouse2B, &D::townHouse1A});
    wraps = true;
}
