#pragma once

#include "framework/SpriteData.h"

#include <array>
#include <span>
#include <string>
#include <vector>

// What a played screen may show or sound once play is under way: its sheets (with their
// pixels), the cats' animations and its sounds, loaded while the screen is set up so that
// nothing is read, parsed, decoded or put together mid-play. A missing one is reported as it
// would be on first use. What every wave shares is held ready for the whole run from start-up;
// what a wave has of its own is got ready a slice a frame by the screen before it.
class PlayAssets {
public:
    PlayAssets() = delete;

    // The sheets and sounds waves share, then the sheet named after the wave (its scenery) when
    // the pack has one, and a boss wave's sheets and voice lines.
    static void preloadForWave(int zone, int wave);
    // The shared ones and the scenery survival borrows from the career's waves.
    static void preloadForSurvival();

    // Has the sheets and sounds every wave shares read and held for the whole run, a slice a
    // frame from start-up, so that no wave reads them again.
    static void keepShared();
    // Has what a wave, or survival, needs beyond the shared ones got ready a slice a frame while
    // the screen before it is up (the wave select, the mid-wave screen, a cutscene, the survival
    // menu). The next call lets go of what this one asked for.
    static void prepareForWave(int zone, int wave);
    static void prepareForSurvival();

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
    struct Needs {
        std::vector<std::string> sheets;
        std::vector<std::string> sounds;
    };
    // Every sheet and sound the waves share.
    static Needs sharedNeeds();
    // What a wave needs beyond the shared ones.
    static Needs waveNeeds(int zone, int wave);
    static Needs survivalNeeds();
    // Loads the shared ones and `own` now, and the animations every wave plays.
    static void preload(const Needs& own);
};
