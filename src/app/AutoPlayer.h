#pragma once

#include "app/MenuPilot.h"

// A simple bot for --autoplay: before each frame it looks at the screen and touches it as a
// player would (through the engine's touch input, never by calling game logic): it taps the
// nearest living cat in the shoot area, and taps the player's character to reload when the clip
// is empty. Between waves it presses through the career's screens as a player would.
class AutoPlayer {
public:
    // Frames between two taps: quick, but as a thumb could.
    static constexpr int tapInterval = 8;

    // Called before every frame.
    void beforeFrame();

private:
    void tap(float x, float y);

    int cooldown = 0;
    MenuPilot menus;
};
