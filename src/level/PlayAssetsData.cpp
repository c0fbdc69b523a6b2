#include "level/PlayAssets.h"

#include <array>

namespace {

// What every wave may show once it is under way.
constexpr std::array sheets{
    "sprite_tom",           // Tom
    "sprite_support_heavy", // the heavy allies
    "sprite_support_light", // the light allies
    "sprite_bullets",       // shots and their bursts
    "sprite_explosions",    // blasts and falling cats
    "sprite_enemies",       // every cat
    "sprite_powerup",       // crates and powerups
    "sprite_ingame",        // the HUD and notifications
    "level_zone1_wave1",    // the suburban road that waves of several zones run on
};

// Shots that have no weapon row: the cats' and the extra ones some weapons throw.
constexpr std::array<SpriteData, 5> shots{{
    {"sprite_bullets", "bulletHoverCatLaser", 1},
    {"sprite_bullets", "basic", 1},
    {"sprite_bullets", "soldierRocket", 1},
    {"sprite_bullets", "bulletCleaver", 1},
    {"sprite_bullets", "laserRifleBulletBig", 1},
}};

// Heard in any wave; the weapons' and the victims' lines come from their own tables.
constexpr std::array sounds{
    "announcer_go.m4a",
    "announcer_reload1.m4a",
    "announcer_gameStart.m4a",
    "announcer_survive.m4a",
    "announcer_level1.m4a",
    "announcer_level2.m4a",
    "announcer_level3.m4a",
    "announcer_level4.m4a",
    "announcer_ammo.m4a",
    "announcer_health.m4a",
    "announcer_pugBomb.m4a",
    "announcer_dubstepSunglasses.m4a",
    "announcer_iLikeTrains.m4a",
    "announcer_achievementUnlocked.m4a",
    "sfx_explode1.m4a",
    "sfx_explode3.m4a",
    "sfx_cat_die1.m4a",
    "sfx_cat_die2.m4a",
    "sfx_cat_die3.m4a",
    "sfx_cleaver_throw1.m4a",
    "sfx_cleaver_throw2.m4a",
    "sfx_cleaver_throw3.m4a",
    "sfx_cleaver_hit.m4a",
    "sfx_rocket_explode.m4a",
    "gun_grenadelauncher_explode.m4a",
    "sfx_pugBomb_bark.m4a",
    "sfx_pugBomb_pant.m4a",
    "sfx_dubstepSunglasses.m4a",
    "sfx_iLikeTrains.m4a",
    "level_zone2_bossSting.m4a",
};

// The bosses' single lines; their sets of lines come from their own tables.
constexpr std::array boss{
    "dialogue_boss1_die.m4a",    "dialogue_boss1_entryLaugh.m4a", "dialogue_boss1_mutating.m4a",
    "dialogue_boss2_death.m4a",  "dialogue_boss3_laugh1.m4a",     "dialogue_boss3_scream1.m4a",
    "dialogue_boss4_death.m4a",  "dialogue_boss4_laugh1.m4a",     "dialogue_boss5_hiss.m4a",
    "dialogue_boss5_laugh1.m4a", "dialogue_boss5_scream.m4a",
};

// The scenery survival runs on, beyond the shared suburban road.
constexpr std::array survival{"level_zone1_wave2", "level_zone2_wave1", "level_zone4_wave1"};

// The bosses, each at the end of its zone; the last one is drawn from a sheet per stage.
constexpr std::array<PlayAssets::BossWave, 5> bosses{{
    {0, 4, {"sprite_boss1"}},
    {1, 4, {"sprite_boss2"}},
    {2, 4, {"sprite_boss3"}},
    {3, 4, {"sprite_boss4"}},
    {4,
     0,
     {"sprite_boss5_idle", "sprite_boss5_stage1", "sprite_boss5_stage2_move",
      "sprite_boss5_stage2_attack", "sprite_boss5_stage3"}},
}};

} // namespace

const std::span<const char* const> PlayAssets::sharedSheets{sheets};
const std::span<const char* const> PlayAssets::sharedSounds{sounds};
const std::span<const SpriteData> PlayAssets::sharedShots{shots};
const std::span<const char* const> PlayAssets::bossSounds{boss};
const std::span<const char* const> PlayAssets::survivalSheets{survival};
const std::span<const PlayAssets::BossWave> PlayAssets::bossWaves{bosses};
