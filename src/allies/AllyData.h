#pragma once

#include "framework/SpriteData.h"

#include <array>

// One character the player can take along or play: Tom (id 0) and the ten allies (1..10). The
// store files each under its tab, shows its portrait and stat bars, and the character fights
// with its weapon record.
struct AllyData {
    static constexpr int TYPE_HEAVY = 0;
    static constexpr int TYPE_LIGHT = 1;
    static constexpr int TYPE_PLAYER = 2;
    static constexpr int allyCount = 11;

    // TYPE_HEAVY, TYPE_LIGHT, or TYPE_PLAYER for Tom.
    int allyType = TYPE_PLAYER;
    // Hiring price; 0 for characters that are only ever unlocked.
    int price = 0;
    int weaponId = 0;
    SpriteData portrait;
    // The store's three bars, 0..10 of their full length.
    int stat1 = 0;
    int stat2 = 0;
    int stat3 = 0;

    static const std::array<AllyData, allyCount> allyData;

    // Whether `id` names a character of the table.
    static bool isAllyId(int id) { return id >= 0 && id < allyCount; }
};
