/*
 * Lays out a looping street: a run of four town houses repeated three times, then shops, the
 * cinema, more shops, a row of townHouse3A and closing shops.
 */
#include "waves/zone2/wave5/Zone2Wave5BackgroundController.h"

#include "waves/zone2/wave5/Zone2Wave5BackgroundSectionData.h"

Zone2Wave5BackgroundController* Zone2Wave5BackgroundController::create() {
    return engine::createAutoreleased<Zone2Wave5BackgroundController>();
}

Zone2Wave5BackgroundController::Zone2Wave5BackgroundController() {
    using D = Zone2Wave5BackgroundSectionData;
    setList({&D::townHouse1A, &D::townHouse1B, &D::townHouse2B, &D::townHouse2A, &D::townHouse1A,
             &D::townHouse1B, &D::townHouse2B, &D::townHouse2A, &D::townHouse1A, &D::townHouse1B,
             &D::townHouse2B, &D::townHouse2A, &D::shop2B,      &D::shop2A,      &D::shop1A,
             &D::cinema,      &D::shop3A,      &D::shop3A,      &D::shop3B,      &D::townHouse3A,
             &D::townHouse3A, &D::townHouse3A, &D::townHouse3A, &D::townHouse3A, &D::townHouse3A,
             &D::shop3A,      &D::shop1B,      &D::shop2A});
    // After the final shop2A the street goes on with townHouse1A; without this it would come to an
    // end.
    wraps = true;
    // The same start as in zone 2 wave 1, left of zero.
    startX = -30;
}
