/*
 * Draws a random index, then corrects it: a corner that comes too soon is drawn again, and a half
 * that repeats the previous side is swapped for its partner.
 */
#include "world/TerraceBackgroundController.h"

#include <cstdlib>

int TerraceBackgroundController::drawPiece() const {
    return static_cast<int>(lrand48() % getListLength());
}

const BackgroundSectionData* TerraceBackgroundController::getNextBackgroundSectionData() {
    // The index rules need all 12 entries; a shorter list lays nothing.
    if (getListLength() < halfCount + cornerCount) return nullptr;
    int piece = drawPiece();
    if (isCorner(piece)) {
        if (piecesSinceCorner > minPiecesBetweenCorners) {
            piecesSinceCorner = 0;
        } else {
            while (isCorner(piece))
                piece = drawPiece();
        }
    } else {
        ++piecesSinceCorner;
    }
    // After left half 2 a drawn 4 becomes 5; after right half 3 a drawn 5 becomes 4.
    if (lastPiece >= 0) {
        if (isLeftHalf(lastPiece) && isLeftHalf(piece)) {
            ++piece;
        } else if ((isRightHalf(lastPiece) || isCorner(lastPiece)) && isRightHalf(piece)) {
            --piece;
        }
    }
    lastPiece = piece;
    return getListEntry(piece);
}
