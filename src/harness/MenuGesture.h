#pragma once

#include "engine/Geometry.h"

// What the bot does with its finger on a menu screen: a tap, or a press at one point dragged to
// another and lifted there, as for a slider's knob or the gun rack (from and to the same point:
// a press held for a moment).
struct MenuGesture {
    engine::Vec2 from;
    engine::Vec2 to;
    bool drag = false;

    static MenuGesture tap(engine::Vec2 at) { return {at, at, false}; }
    static MenuGesture dragged(engine::Vec2 from, engine::Vec2 to) { return {from, to, true}; }
};
