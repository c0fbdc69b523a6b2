/*
 * Lays out a street that is passed through once: nine town houses, three shops, the corner piece,
 * nine more shops and a closing run of nine town houses, 31 pieces in all.
 */
#include "waves/zone2/wave1/Zone2Wave1BackgroundController.h"

#include "waves/zone2/wave1/Zone2Wave1BackgroundSectionData.h"

Zone2Wave1BackgroundController* Zone2Wave1BackgroundController::create() {
    return engine::createAutoreleased<Zone2Wave1BackgroundController>();
}

Zone2Wave1BackgroundController::Zone2Wave1BackgroundController() {
    using D = Zone2Wave1BackgroundSectionData;
    // A piece can be listed many times, since the list is made of addresses of shared constants
    // and not of copies.
    setList({&D::townHouse1A,     &D::townHouse1A, &D::townHouse1B, &D::townHouse1A,
             &D::townHouse2A,     &D::townHouse2A, &D::townHouse1A, &D::townHouse2B,
             &D::townHouse1A,     &D::shop2B,      &D::shop3B,      &D::shop1B,
             &D::chinaTownCorner, &D::shop3A,      &D::shop2A,      &D::shop2B,
             &D::shop2A,          &D::shop3B,      &D::shop3A,      &D::shop3A,
             &D::shop2A,          &D::shop2A,      &D::townHouse3A, &D::townHouse3A,
             &D::townHouse3A,     &D::townHouse3A, &D::townHouse3A, &D::townHouse3A,
             &D::townHouse3A,     &D::townHouse3A, &D::townHouse3A});
    // The first piece is placed from a negative x, left of zero.
    startX = -30;
}
