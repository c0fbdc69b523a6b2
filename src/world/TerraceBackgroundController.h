#pragma once

#include "world/ListBackgroundController.h"

// An endless street of terrace houses drawn at random. Each house is a left and a right half, so
// halves are paired up as they are drawn, and corner houses are kept at least four pieces apart.
// The subclass's list is the red halves A to D, the white halves A to D, then the four corners.
class TerraceBackgroundController : public ListBackgroundController {
public:
    static constexpr int halfCount = 8;
    static constexpr int cornerCount = 4;
    // Pieces that must come between two corners, less one.
    static constexpr int minPiecesBetweenCorners = 3;

    const BackgroundSectionData* getNextBackgroundSectionData() override;

    static bool isCorner(int index) { return index >= halfCount; }
    // A and C halves are left halves, B and D right halves.
    static bool isLeftHalf(int index) { return index < halfCount && index % 2 == 0; }
    static bool isRightHalf(int index) { return index < halfCount && index % 2 == 1; }

protected:
    TerraceBackgroundController() { wraps = true; }

private:
    int drawPiece() const;

    int lastPiece = -1;
    int piecesSinceCorner = 0;
};
