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

// Heard in any wave; the weapons' and the victims' lines come from their own tables.
constexpr std::array sounds{
    "announcer_go.m4a",       "announcer_reload1.m4a",  "sfx_explode1.m4a",
    "sfx_explode3.m4a",       "sfx_cat_die1.m4a",       "sfx_cat_die2.m4a",
    "sfx_cat_die3.m4a",       "sfx_cleaver_throw1.m4a", "sfx_cleaver_throw2.m4a",
    "sfx_cleaver_throw3.m4a", "sfx_cleaver_hit.m4a",    "sfx_rocket_explode.m4a",
};

} // namespace

const std::span<const char* const> PlayAssets::sharedSheets{sheets};
const std::span<const char* const> PlayAssets::sharedSounds{sounds};
