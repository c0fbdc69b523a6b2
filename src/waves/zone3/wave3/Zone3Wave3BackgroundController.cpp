/*
 * Lays out the laboratory of zone 3 wave 3 as a fixed run of forty pieces. The constructor passes
 * them to the list base class, which walks them in order.
 */
#include "waves/zone3/wave3/Zone3Wave3BackgroundController.h"

#include "waves/zone3/wave3/Zone3Wave3BackgroundSectionData.h"

Zone3Wave3BackgroundController* Zone3Wave3BackgroundController::create() {
    return engine::createAutoreleased<Zone3Wave3BackgroundController>();
}

Zone3Wave3BackgroundController::Zone3Wave3BackgroundController() {
    using D = Zone3Wave3BackgroundSectionData;
    // Each of the fifteen containment pieces has a column on both sides; keep that when adding
    // one, by adding a column with it. The only neighbours without a column between them are the
    // three plain walls at places 13 to 15. labContainmentPippet appears once, as piece 23, and
    // the run ends on a column.
    setList({&D::labWall,
             &D::labWallColumn,
             &D::labWall,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn,
             &D::labContainmentB,
             &D::labWallColumn,
             &D::labWall,
             &D::labWall,
             &D::labWall,
             &D::labWallColumn,
             &D::labContainmentB,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn,
             &D::labContainmentB,
             &D::labWallColumn,
             &D::labContainmentPippet,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn,
             &D::labWall,
             &D::labWallColumn,
             &D::labContainmentB,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn,
             &D::labContainmentB,
             &D::labWallColumn,
             &D::labContainmentB,
             &D::labWallColumn,
             &D::labContainmentA,
             &D::labWallColumn});
}
