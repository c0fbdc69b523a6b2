/*
 * Declares one shared set of animation constants, so that enemy classes refer to a member instead
 * of repeating sheet and animation names.
 */
#pragma once

#include "framework/SpriteData.h"

#include <span>

// The cats' animations, all on the enemy sheet.
struct EnemySpriteData {
    // Walkers use three looks each: walking, attacking and dying.
    static const SpriteData standardNormalWalk;
    static const SpriteData standardNormalAttack;
    static const SpriteData standardNormalDeath;
    static const SpriteData standardStrongWalk;
    static const SpriteData standardStrongAttack;
    static const SpriteData standardStrongDeath;
    static const SpriteData standardFastWalk;
    static const SpriteData standardFastAttack;
    static const SpriteData standardFastDeath;
    static const SpriteData hoverNormalMove;
    // Shown after the shot, while the cat waits to leave.
    static const SpriteData hoverNormalStationary;
    static const SpriteData hoverNormalCharging;
    static const SpriteData hoverNormalDeath;
    // A victim's plain entry is its walk; the Saved one goes to the figure that replaces it on
    // rescue.
    static const SpriteData headCatBrindle;
    static const SpriteData headCatBrindleSaved;
    static const SpriteData headCatFizzleBop;
    static const SpriteData headCatFizzleBopSaved;
    static const SpriteData headCatRolloBask;
    static const SpriteData headCatRolloBaskSaved;
    static const SpriteData headCatZub;
    static const SpriteData headCatZubSaved;
    static const SpriteData headCatMopsy9;
    static const SpriteData headCatMopsy9Saved;
    static const SpriteData headCatFennick;
    static const SpriteData headCatFennickSaved;
    // The riders, which are separate enemies placed on top of a victim and not part of its sprite.
    static const SpriteData headCatNormal;
    static const SpriteData headCatStrong;
    static const SpriteData headCatFast;
    static const SpriteData mechPawsMove;
    static const SpriteData mechPawsAttack;
    // Doubles as the mech's death look.
    static const SpriteData mechPawsStationary;

    // Every one of the above (to put their frame lists together ahead of play).
    static std::span<const SpriteData* const> all();
};
