#pragma once

#include "Canvas.h"
#include "CharacterStyle.h"
#include "Manifest.h"

// People: Tom, the allies, the head cats' victims, the boss's thug, their arms and weapons,
// and their store portraits.
class CharacterPainter {
public:
    static bool paint(const FrameEntry& entry, int index, Canvas& canvas);

    // A standing or walking figure facing right, feet centred at (cx, baseY), `height` tall.
    static void drawFigure(Canvas& canvas, const CharacterStyle& style, int cx, int baseY,
                           int height, int walkFrame, int damage, bool armsForward, bool armsUp);
    // A weapon lying along the line from (x0, y0) to (x1, y1).
    static void drawWeapon(Canvas& canvas, const std::string& weapon, int x0, int y0, int x1,
                           int y1);
};
