#pragma once

#include "framework/SpriteData.h"

#include <array>
#include <string>

// One survival achievement: what earns it and what it unlocks for good. A threshold of -1 does
// not apply; an unlock of -1 unlocks nothing of that kind.
struct AchievementData {
    int id;
    std::string title;
    std::string description;
    SpriteData icon;
    int catsKilled;
    int victimsSaved;
    float distance; // survival score, 100 units to the metre
    int powerupsUsed;
    int unlockAlly;   // its ally id; hired for free unless allyForHire
    bool allyForHire; // unlocked only: the player still hires it in the ally store
    int unlockWeapon; // its weapon id, unlocked and bought

    static constexpr int RED_DAWN = 0;
    static constexpr int KHAOTIC = 1;
    static constexpr int CUT_EM_DOWN = 2;
    static constexpr int SAVIOR = 3;
    static constexpr int BOOM_BEAR = 4;
    static constexpr int I_LOVE_IT = 5;
    static constexpr int KHAOS = 6;
    static constexpr int KATASTROPHE = 7;
    static constexpr int BETTER_WATCH_OUT = 8;

    static const std::array<AchievementData, 9> achievementData;
};
