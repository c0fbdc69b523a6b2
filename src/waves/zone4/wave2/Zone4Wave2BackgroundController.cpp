/*
 * Lays out the street of this wave as a fixed list of pointers to shared piece constants, built
 * once in the constructor. The base class walks the list; nothing here runs per frame. Since the
 * last entry ends the wave, adding or removing entries changes how long the wave lasts.
 */
#include "waves/zone4/wave2/Zone4Wave2BackgroundController.h"

#include "waves/zone4/wave2/Zone4Wave2BackgroundSectionData.h"

Zone4Wave2BackgroundController* Zone4Wave2BackgroundController::create() {
    return engine::createAutoreleased<Zone4Wave2BackgroundController>();
}

Zone4Wave2BackgroundController::Zone4Wave2BackgroundController() {
    using D = Zone4Wave2BackgroundSectionData;
    // The list has 67 entries. Two recesses stand in it, the 8th to 15th and the 46th to 58th
    // entries: each opens with recreationWallIndentStart, holds one door among the
    // recreationWallIndentA pieces and closes with an end piece, EndB for the first and EndA for
    // the second. A recreationWallC stands on both sides of each recess and of the single catwall,
    // the 28th entry. Keep these groups whole when editing.
    setList({&D::recreationWallA,          &D::recreationWallA,
             &D::recreationWallA,          &D::recreationWallB,
             &D::recreationWallA,          &D::recreationWallA,
             &D::recreationWallC,          &D::recreationWallIndentStart,
             &D::recreationWallIndentA,    &D::recreationWallIndentA,
             &D::recreationWallIndentA,    &D::recreationWallIndentA,
             &D::recreationWallIndentDoor, &D::recreationWallIndentA,
             &D::recreationWallIndentEndB, &D::recreationWallC,
             &D::recreationWallB,          &D::recreationWallA,
             &D::recreationWallA,          &D::recreationWallB,
             &D::recreationWallA,          &D::recreationWallA,
             &D::recreationWallB,          &D::recreationWallA,
             &D::recreationWallA,          &D::recreationDoorOpen,
             &D::recreationWallC,          &D::catwall,
             &D::recreationWallC,          &D::recreationDoorClosed,
             &D::recreationWallA,          &D::recreationWallA,
             &D::recreationWallB,          &D::recreationWallA,
             &D::recreationWallA,          &D::recreationWallB,
             &D::recreationWallA,          &D::recreationWallA,
             &D::recreationWallB,          &D::recreationWallA,
             &D::recreationWallA,          &D::recreationWallB,
             &D::recreationWallA,          &D::recreationWallA,
             &D::recreationWallC,          &D::recreationWallIndentStart,
             &D::recreationWallIndentA,    &D::recreationWallIndentA,
             &D::recreationWallIndentA,    &D::recreationWallIndentA,
             &D::recreationWallIndentA,    &D::recreationWallIndentDoor,
             &D::recreationWallIndentA,    &D::recreationWallIndentA,
             &D::recreationWallIndentA,    &D::recreationWallIndentA,
             &D::recreationWallIndentA,    &D::recreationWallIndentEndA,
             &D::recreationWallC,          &D::recreationDoorOpen,
             &D::recreationDoorClosed,     &D::recreationDoorClosed,
             &D::recreationWallC,          &D::recreationWallA,
             &D::recreationWallA,          &D::recreationWallA,
             &D::recreationWallA});
    // Set apart from the road of this wave, which starts at -120.
    startX = -40;
}
