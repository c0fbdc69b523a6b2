/*
 * Builds the second street as a fixed list of pointers, walking from the end of the park through
 * red and white terraces to the shops. Pieces repeat freely, because the list only refers to them.
 */
#include "waves/zone1/wave2/Zone1Wave2BackgroundController.h"

#include "waves/zone1/wave2/Zone1Wave2BackgroundSectionData.h"

Zone1Wave2BackgroundController* Zone1Wave2BackgroundController::create() {
    return engine::createAutoreleased<Zone1Wave2BackgroundController>();
}

Zone1Wave2BackgroundController::Zone1Wave2BackgroundController() {
    using D = Zone1Wave2BackgroundSectionData;
    // There are 32 pieces, and the order matters: redTerraceAfterPark belongs straight after
    // parkRight, and the corner pieces at places 8, 16, 23 and 31 break up the rows of plain
    // terraces.
    setList({&D::parkGate,
             &D::parkMid,
             &D::parkRight,
             &D::redTerraceAfterPark,
             &D::redTerraceB,
             &D::redTerraceC,
             &D::redTerraceD,
             &D::redTerraceACorner,
             &D::redTerraceB,
             &D::whiteTerraceC,
             &D::redTerraceD,
             &D::redTerraceA,
             &D::redTerraceB,
             &D::whiteTerraceC,
             &D::whiteTerraceD,
             &D::whiteTerraceBCorner,
             &D::whiteTerraceA,
             &D::whiteTerraceB,
             &D::whiteTerraceC,
             &D::whiteTerraceD,
             &D::whiteTerraceA,
             &D::whiteTerraceB,
             &D::redTerraceCornerHobartQuillsby,
             &D::redTerraceA,
             &D::redTerraceB,
             &D::redTerraceC,
             &D::redTerraceD,
             &D::redTerraceC,
             &D::whiteTerraceB,
             &D::whiteTerraceC,
             &D::shopACorner,
             &D::shopB});
    startX = -5;
}
