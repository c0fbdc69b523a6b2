/*
 * Lays out the street of this wave from six wall pieces, held as pointers in a fixed list. Here
 * lastIndex, not the length of the list, decides where the street and the wave end, so the two
 * have to be edited together.
 */
#include "waves/zone4/wave3/Zone4Wave3BackgroundController.h"

#include "waves/zone4/wave3/Zone4Wave3BackgroundSectionData.h"

Zone4Wave3BackgroundController* Zone4Wave3BackgroundController::create() {
    return engine::createAutoreleased<Zone4Wave3BackgroundController>();
}

Zone4Wave3BackgroundController::Zone4Wave3BackgroundController() {
    using D = Zone4Wave3BackgroundSectionData;
    // The list has 63 entries, three to a row. Counted from zero, index 37 is the 38th: twelve
    // full rows make 36, so it is the second entry of the thirteenth row, an engineeringWallA.
    // Inserting a piece before it would push that wall out of the laid part unless lastIndex also
    // goes up by one. Within the laid part, the six engineeringWallD pieces form one run, the 21st
    // to 26th entries.
    setList(
        {&D::engineeringWallA,        &D::engineeringWallB,          &D::engineeringWallC,
         &D::engineeringWallC,        &D::engineeringWallC,          &D::engineeringWallB,
         &D::engineeringWallA,        &D::engineeringWallA,          &D::engineeringWallDoorClosed,
         &D::engineeringWallA,        &D::engineeringWallA,          &D::engineeringWallA,
         &D::engineeringWallC,        &D::engineeringWallC,          &D::engineeringWallA,
         &D::engineeringWallA,        &D::engineeringWallDoorOpen,   &D::engineeringWallDoorClosed,
         &D::engineeringWallA,        &D::engineeringWallC,          &D::engineeringWallD,
         &D::engineeringWallD,        &D::engineeringWallD,          &D::engineeringWallD,
         &D::engineeringWallD,        &D::engineeringWallD,          &D::engineeringWallC,
         &D::engineeringWallA,        &D::engineeringWallA,          &D::engineeringWallA,
         &D::engineeringWallA,        &D::engineeringWallA,          &D::engineeringWallA,
         &D::engineeringWallB,        &D::engineeringWallC,          &D::engineeringWallC,
         &D::engineeringWallB,        &D::engineeringWallA,          &D::engineeringWallA,
         &D::engineeringWallB,        &D::engineeringWallC,          &D::engineeringWallC,
         &D::engineeringWallC,        &D::engineeringWallB,          &D::engineeringWallA,
         &D::engineeringWallA,        &D::engineeringWallDoorClosed, &D::engineeringWallA,
         &D::engineeringWallA,        &D::engineeringWallA,          &D::engineeringWallC,
         &D::engineeringWallC,        &D::engineeringWallA,          &D::engineeringWallA,
         &D::engineeringWallDoorOpen, &D::engineeringWallDoorClosed, &D::engineeringWallA,
         &D::engineeringWallC,        &D::engineeringWallD,          &D::engineeringWallD,
         &D::engineeringWallD,        &D::engineeringWallD,          &D::engineeringWallD});
    // Only the first 38 pieces are laid; the wave ends with the 38th.
    lastIndex = 37;
    // The road of this wave starts at its own value, -120.
    startX = -30;
}
