#pragma once

#include "harness/BotFinger.h"
#include "harness/FightPilot.h"
#include "harness/MenuPilot.h"

// A simple bot for --autoplay: before each frame it looks at the screen and touches it as a
// player would (through the engine's touch input, never by calling game logic). In a wave its
// fight pilot shoots with the weapon in hand; besides it taps the player's character to reload
// when the clip is empty, taps crates to collect them, presses a held powerup when cats crowd in
// and taps a ready heavy escort when the street gets busy.
// Between waves it presses through the career's screens as a player would.
class AutoPlayer {
public:
    // Frames between two taps for anything but shooting.
    static constexpr int tapInterval = FightPilot::tapInterval;
    // A powerup goes off when this many living cats are nearer than crowdX on screen.
    static constexpr int crowdSize = 4;
    static constexpr float crowdX = 170;
    // Cats on screen that make a heavy escort's volley worth it.
    static constexpr int crowdForHeavyAlly = 3;
    // After tapping a heavy escort the bot leaves it be this long: its volley is still running.
    static constexpr int heavyAllyPatience = 6 * 60;
    static constexpr int pistolId = 0;

    // Called before every frame.
    void beforeFrame();
    // What the bot has been through in the career so far.
    const CareerLog& getCareer() const { return menus.getCareer(); }

private:
    void tap(float x, float y);
    void touchScreen(const MenuPilot::Touch& touch);
    // Each takes the bot's turn and returns true when it found something to tap.
    bool usePowerupInCrowd();
    bool collectCrate();
    // Taps a heavy escort that stands ready when enough cats are about.
    bool callHeavyAlly();
    // Taps the HUD's weapon switch when the gun in hand has no rounds left at all and the other
    // one has.
    bool switchWhenDry();
    // Taps the character to reload an empty clip, or a one down to a third while nothing thrown is
    // coming; true while the gun cannot fire for it.
    bool reload(PlayableBase& player);

    MenuPilot menus;
    FightPilot fight;
    BotFinger finger;
    int cooldown = 0;
    int heavyAllyWait = 0;
};
