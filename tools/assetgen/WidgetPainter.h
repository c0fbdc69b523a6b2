#pragma once

#include "Canvas.h"
#include "Manifest.h"

// HUD and menu widgets: buttons with their pressed and greyed frames, banners, panels, bars,
// badges, stamps and signs, all carrying their words in the game's font.
class WidgetPainter {
public:
    static bool paint(const FrameEntry& entry, int index, Canvas& canvas);
    // A rounded panel with a light rim.
    static void drawPanel(Canvas& canvas, int x, int y, int w, int h, Rgba fill, Rgba rim);
    // A gold padlock filling the box (x, y, w, h).
    static void drawPadlock(Canvas& canvas, int x, int y, int w, int h);
};
