/*
 * Builds the fourth street as a list of pointers that leads from the garages into mixed terraces.
 * It leaves startX alone, so the value from the base class stands, unlike in waves 1 to 3.
 */
#include "waves/zone1/wave4/Zone1Wave4BackgroundController.h"

#include "waves/zone1/wave4/Zone1Wave4BackgroundSectionData.h"

Zone1Wave4BackgroundController* Zone1Wave4BackgroundController::create() {
    return engine::createAutoreleased<Zone1Wave4BackgroundController>();
}

Zone1Wave4BackgroundController::Zone1Wave4BackgroundController() {
    using D = Zone1Wave4BackgroundSectionData;
    // Twenty-five pieces: four garages, the transition corner that must follow them, nineteen
    // terrace pieces with two more corners among them, and a single closing piece.
    setList({&D::garages,
             &D::garages,
             &D::garages,
             &D::garages,
             &D::redTerraceACornerTransitionFromGarages,
             &D::whiteTerraceB,
             &D::whiteTerraceA,
             &D::redTerraceD,
             &D::whiteTerraceC,
             &D::redTerraceBCorner,
             &D::redTerraceB,
             &D::redTerraceC,
             &D::redTerraceD,
             &D::redTerraceA,
             &D::whiteTerraceA,
             &D::whiteTerraceBCorner,
             &D::whiteTerraceC,
             &D::whiteTerraceD,
             &D::redTerraceA,
             &D::redTerraceB,
             &D::redTerraceC,
             &D::redTerraceD,
             &D::redTerraceA,
             &D::redTerraceB,
             &D::winchester});
}
