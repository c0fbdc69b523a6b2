/*
 * Lays out a museum of 38 pieces, passed through once. Corridor and hallway stretches are joined
 * by fixed partners: each corridorEnd leads into a hallway, and a hallwayEnd comes before the
 * corridor resumes.
 */
#include "waves/zone2/wave4/Zone2Wave4BackgroundController.h"

#include "waves/zone2/wave4/Zone2Wave4BackgroundSectionData.h"

Zone2Wave4BackgroundController* Zone2Wave4BackgroundController::create() {
    return engine::createAutoreleased<Zone2Wave4BackgroundController>();
}

Zone2Wave4BackgroundController::Zone2Wave4BackgroundController() {
    using D = Zone2Wave4BackgroundSectionData;
    // The first hallway takes places 7 to 10: corridorEnd, two hallway pieces and hallwayEnd. The
    // second, at 28 and 29, is just corridorEnd and hallwayEnd. An edit has to keep these in
    // order, or a corridor would break off without its end piece.
    setList({&D::corridor,
             &D::corridor,
             &D::corridorArch,
             &D::corridorDisplayCats,
             &D::corridorDisplayCats,
             &D::corridorArch,
             &D::corridorEnd,
             &D::hallway,
             &D::hallway,
             &D::hallwayEnd,
             &D::corridor,
             &D::corridor,
             &D::corridorDisplayCats,
             &D::corridorArch,
             &D::corridorBigDaddy,
             &D::corridor,
             &D::corridor,
             &D::staircase,
             &D::corridor,
             &D::corridor,
             &D::corridorArch,
             &D::corridorDisplayCats,
             &D::corridorDisplayPapersPlease,
             &D::corridorDisplayCats,
             &D::corridorDisplayCats,
             &D::corridorArch,
             &D::corridor,
             &D::corridorEnd,
             &D::hallwayEnd,
             &D::corridor,
             &D::corridorArch,
             &D::corridorDisplayKerbal,
             &D::corridorDisplayCats,
             &D::corridorArch,
             &D::corridorDisplay,
             &D::corridorDisplayMrsJohnson,
             &D::corridorArch,
             &D::corridorDisplayCats});
}
