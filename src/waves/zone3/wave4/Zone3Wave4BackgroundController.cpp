/*
 * Lays out the executive floor of zone 3 wave 4 as a fixed run of 39 pieces, walked in order by
 * the list base class.
 */
#include "waves/zone3/wave4/Zone3Wave4BackgroundController.h"

#include "waves/zone3/wave4/Zone3Wave4BackgroundSectionData.h"

Zone3Wave4BackgroundController* Zone3Wave4BackgroundController::create() {
    return engine::createAutoreleased<Zone3Wave4BackgroundController>();
}

Zone3Wave4BackgroundController::Zone3Wave4BackgroundController() {
    using D = Zone3Wave4BackgroundSectionData;
    // Two groups repeat and should be moved whole. A door always stands between two grommet walls,
    // as in pieces 2 to 4. An alcove starts with ceoIndentLeft and closes with ceoIndentRight,
    // with desks and bookshelves only in between, as in pieces 6 to 10. There are four of each,
    // and the last alcove, which ends the run, has a bookshelf but no desk.
    setList({&D::ceoWall,
             &D::ceoWallGrommet,
             &D::ceoDoor,
             &D::ceoWallGrommet,
             &D::ceoWall,
             &D::ceoIndentLeft,
             &D::ceoIndentBookshelf,
             &D::ceoIndentDesk,
             &D::ceoIndentBookshelf,
             &D::ceoIndentRight,
             &D::ceoWall,
             &D::ceoWallGrommet,
             &D::ceoDoor,
             &D::ceoWallGrommet,
             &D::ceoWall,
             &D::ceoWall,
             &D::ceoIndentLeft,
             &D::ceoIndentBookshelf,
             &D::ceoIndentDesk,
             &D::ceoIndentBookshelf,
             &D::ceoIndentBookshelf,
             &D::ceoIndentRight,
             &D::ceoWall,
             &D::ceoWallGrommet,
             &D::ceoDoor,
             &D::ceoWallGrommet,
             &D::ceoWall,
             &D::ceoIndentLeft,
             &D::ceoIndentDesk,
             &D::ceoIndentRight,
             &D::ceoWall,
             &D::ceoWallGrommet,
             &D::ceoDoor,
             &D::ceoWallGrommet,
             &D::ceoWall,
             &D::ceoWall,
             &D::ceoIndentLeft,
             &D::ceoIndentBookshelf,
             &D::ceoIndentRight});
}
