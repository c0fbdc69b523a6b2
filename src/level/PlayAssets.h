#pragma once

#include "framework/SpriteData.h"

#include <array>
#include <span>

// What a played screen may show or sound once play is under way: its sheets (with their
// pixels), the cats' animations and its sounds, loaded while the screen is set up so that
// nothing is read, parsed, decoded or put together mid-play. A missing one is reported as it
// would be on first use.
class PlayAssets {
public:
    PlayAssets() = delete;

    // The sheets and sounds waves share, then the sheet named after the wave (its scenery) when
    // the pack has one, and a boss wave's sheets and voice lines.
    static void preloadForWave(int zone, int wave);
    // The shared ones and the scenery survival borrows from the career's waves.
    static void preloadForSurvival();

    // A wave with a boss (zone and wave counted from 0) and the sheets its boss is drawn from.
    struct BossWave {
        int zone;
        int wave;
        std::array<const char*, 5> sheets;
    };

    // The tables (PlayAssetsData.cpp).
    static const std::span<const char* const> sharedSheets;
    static const std::span<const char* const> sharedSounds;
    static const std::span<const SpriteData> sharedShots;
    static const std::span<const char* const> bossSounds;
    static const std::span<const char* const> survivalSheets;
    static const std::span<const BossWave> bossWaves;

private:
    static void preloadShared();
    static void preloadSheet(const char* sheet);
};
