#pragma once

#include "Canvas.h"
#include "Manifest.h"

// Draws the placeholder art of one frame. Each art kind of the manifest has a painter; a kind
// none of them knows still gets a labelled picture, so the pack is never missing a frame.
class Painter {
public:
    // Frame `index` (0-based) of `entry` onto a canvas of the frame's size.
    static void paint(const FrameEntry& entry, int index, Canvas& canvas);
    // A stable small number from a name, for variety that does not change between builds.
    static unsigned hashOf(const std::string& text);
};
