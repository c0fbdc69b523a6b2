/*
 * Holds the table of enemy animations, each made of a sheet, a frame name and a number of frames.
 * Enemy classes return these entries from their animation getters, and LevelEnemy hands them to
 * the sprite as the state changes. The full list can also be walked through all().
 */
#include "enemies/EnemySpriteData.h"

namespace {
// Shared by every entry below, so moving one animation to another sheet means giving that entry
// its own sheet name.
constexpr const char* sheet = "sprite_enemies";
} // namespace

const SpriteData EnemySpriteData::standardNormalWalk{sheet, "standardNormalWalk", 10};
// The plain walker deals damage by its x position, not by this run ending, so the frame count here
// changes only its look.
const SpriteData EnemySpriteData::standardNormalAttack{sheet, "standardNormalAttack", 10};
// When a death run ends, LevelEnemy sets the frame rate to 0 until the body explodes.
const SpriteData EnemySpriteData::standardNormalDeath{sheet, "standardNormalDeath", 8};
const SpriteData EnemySpriteData::standardStrongWalk{sheet, "standardStrongWalk", 10};
const SpriteData EnemySpriteData::standardStrongAttack{sheet, "standardStrongAttack", 10};
const SpriteData EnemySpriteData::standardStrongDeath{sheet, "standardStrongDeath", 8};
const SpriteData EnemySpriteData::standardFastWalk{sheet, "standardFastWalk", 10};
const SpriteData EnemySpriteData::standardFastAttack{sheet, "standardFastAttack", 10};
const SpriteData EnemySpriteData::standardFastDeath{sheet, "standardFastDeath", 8};
const SpriteData EnemySpriteData::hoverNormalMove{sheet, "hoverNormalMove", 2};
const SpriteData EnemySpriteData::hoverNormalStationary{sheet, "hoverNormalStationary", 2};
// The hit lands when this run ends, so adding or removing frames also changes how long the charge
// takes before Tom is hurt.
const SpriteData EnemySpriteData::hoverNormalCharging{sheet, "hoverNormalCharging", 10};
const SpriteData EnemySpriteData::hoverNormalDeath{sheet, "hoverNormalDeath", 6};
const SpriteData EnemySpriteData::headCatBrindle{sheet, "headCatBrindle", 8};
// Saved figures have a single frame, so they stand still.
const SpriteData EnemySpriteData::headCatBrindleSaved{sheet, "headCatBrindleSaved", 1};
const SpriteData EnemySpriteData::headCatFizzleBop{sheet, "headCatFizzleBop", 10};
const SpriteData EnemySpriteData::headCatFizzleBopSaved{sheet, "headCatFizzleBopSaved", 1};
const SpriteData EnemySpriteData::headCatRolloBask{sheet, "headCatRolloBask", 8};
const SpriteData EnemySpriteData::headCatRolloBaskSaved{sheet, "headCatRolloBaskSaved", 1};
// From here some frame names end in Walk while the member names do not; the text is what selects
// the frames.
const SpriteData EnemySpriteData::headCatZub{sheet, "headCatZubWalk", 8};
const SpriteData EnemySpriteData::headCatZubSaved{sheet, "headCatZubSaved", 1};
const SpriteData EnemySpriteData::headCatMopsy9{sheet, "headCatMopsy9Walk", 8};
const SpriteData EnemySpriteData::headCatMopsy9Saved{sheet, "headCatMopsy9Saved", 1};
const SpriteData EnemySpriteData::headCatFennick{sheet, "headCatFennickWalk", 8};
const SpriteData EnemySpriteData::headCatFennickSaved{sheet, "headCatFennickSaved", 1};
const SpriteData EnemySpriteData::headCatNormal{sheet, "headCatNormal", 8};
const SpriteData EnemySpriteData::headCatStrong{sheet, "headCatStrong", 8};
const SpriteData EnemySpriteData::headCatFast{sheet, "headCatFast", 8};
const SpriteData EnemySpriteData::mechPawsMove{sheet, "mechPawsMove", 4};
const SpriteData EnemySpriteData::mechPawsAttack{sheet, "mechPawsAttack", 6};
// Reuses the walk's frame name with a count of 1, so standing needs no picture of its own.
const SpriteData EnemySpriteData::mechPawsStationary{sheet, "mechPawsMove", 1};

// The span points into a static array, so it stays valid after the call and callers copy nothing.
std::span<const SpriteData* const> EnemySpriteData::all() {
    // Kept by hand: the 31 entries match the 31 definitions above, and a new animation left out
    // here would be missed by callers without any error.
    static constexpr const SpriteData* every[] = {
        &EnemySpriteData::standardNormalWalk,    &EnemySpriteData::standardNormalAttack,
        &EnemySpriteData::standardNormalDeath,   &EnemySpriteData::standardStrongWalk,
        &EnemySpriteData::standardStrongAttack,  &EnemySpriteData::standardStrongDeath,
        &EnemySpriteData::standardFastWalk,      &EnemySpriteData::standardFastAttack,
        &EnemySpriteData::standardFastDeath,     &EnemySpriteData::hoverNormalMove,
        &EnemySpriteData::hoverNormalStationary, &EnemySpriteData::hoverNormalCharging,
        &EnemySpriteData::hoverNormalDeath,      &EnemySpriteData::headCatBrindle,
        &EnemySpriteData::headCatBrindleSaved,   &EnemySpriteData::headCatFizzleBop,
        &EnemySpriteData::headCatFizzleBopSaved, &EnemySpriteData::headCatRolloBask,
        &EnemySpriteData::headCatRolloBaskSaved, &EnemySpriteData::headCatZub,
        &EnemySpriteData::headCatZubSaved,       &EnemySpriteData::headCatMopsy9,
        &EnemySpriteData::headCatMopsy9Saved,    &EnemySpriteData::headCatFennick,
        &EnemySpriteData::headCatFennickSaved,   &EnemySpriteData::headCatNormal,
        &EnemySpriteData::headCatStrong,         &EnemySpriteData::headCatFast,
        &EnemySpriteData::mechPawsMove,          &EnemySpriteData::mechPawsAttack,
        &EnemySpriteData::mechPawsStationary,
    };
    return every;
}
