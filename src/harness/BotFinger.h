#pragma once

#include "engine/Geometry.h"

// The bot's one finger on the screen, through the engine's touch input as a player's would be:
// it taps, or presses and holds and drags. The engine hears one touch at a time, so a tap lets go
// of a held touch first.
class BotFinger {
public:
    void tap(engine::Vec2 at);
    // Puts the finger down, or drags it there when it is down already.
    void hold(engine::Vec2 at);
    // Moves a finger that is down, even to where it is.
    void drag(engine::Vec2 at);
    void release();
    // Lifts the finger at a point (dragging it there first if need be).
    void release(engine::Vec2 at);

    bool isDown() const { return down; }
    // Frames the finger has been down without lifting.
    int framesDown() const { return heldFrames; }
    // Called once a frame: counts how long the finger has been held.
    void tick();

private:
    engine::Vec2 where;
    bool down = false;
    int heldFrames = 0;
};
