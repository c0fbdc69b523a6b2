#pragma once

#include "Canvas.h"

#include <string>

// The guns: one silhouette per gun, the same in the hand and on the shop's rack, so that a gun
// bought in the shack is the one Tom then holds.
class WeaponPainter {
public:
    // The gun held with its grip at (x0, y0) and its muzzle at (x1, y1); a stock reaches back
    // behind the grip.
    static void drawHeld(Canvas& canvas, const std::string& weapon, int x0, int y0, int x1, int y1);
    // The whole gun lying across the picture, muzzle to the right, as large as it fits.
    static void drawIcon(Canvas& canvas, const std::string& weapon);
};
