#pragma once

#include <span>

// What a played screen may show or sound once play is under way: its sheets (with their
// pixels), the cats' animations and its sounds, loaded while the screen is set up so that
// nothing is read, parsed, decoded or put together mid-play. A missing one is reported as it
// would be on first use.
class PlayAssets {
public:
    PlayAssets() = delete;

    // The sheets and sounds waves share, then the sheet named after the wave (its scenery) when
    // the pack has one.
    static void preloadForWave(int zone, int wave);

    // The tables (PlayAssetsData.cpp).
    static const std::span<const char* const> sharedSheets;
    static const std::span<const char* const> sharedSounds;
};
