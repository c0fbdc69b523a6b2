/*
 * Defines the sprites, car offsets and voice line sets of the zone 1 boss, with all the sprites on
 * one sheet. Order matters in the arrays: a car's index picks its colour, and a pickup frame less
 * 6 picks the car's offset.
 */
#include "enemies/boss1/Boss1.h"

namespace {
constexpr const char* sheet = "sprite_boss1";
} // namespace

const SpriteData Boss1::smallAnimation{sheet, "boss1Small", 1};
const SpriteData Boss1::transitionAnimation{sheet, "boss1Transition", 31};
const SpriteData Boss1::idleAnimation{sheet, "boss1Idle", 8};
const SpriteData Boss1::tauntAnimation{sheet, "boss1Taunt", 9};
// Frames run from 0 to 12, and the seven car offsets cover the last seven of them.
const SpriteData Boss1::pickupAnimation{sheet, "boss1Pickup", 13};
const SpriteData Boss1::throwAnimation{sheet, "boss1Throw", 7};
const SpriteData Boss1::deathAnimation{sheet, "boss1Death", 6};
const std::array<SpriteData, 3> Boss1::carSprite{{
    {sheet, "carRed", 1},
    {sheet, "carBlue", 1},
    {sheet, "carYellow", 1},
}};
// The lift: low in the hands, then up over the head.
const std::array<engine::Vec2, 7> Boss1::carPickupOffsets{{
    {6, 7},
    {6, 7},
    {6, 9},
    {6, 17},
    {6, 24},
    {-6, 24},
    {0, 72},
}};

const BossLineSet Boss1::hurtLines{"dialogue_boss1_hurt", 3};
const BossLineSet Boss1::throwLines{"dialogue_boss1_throw", 3};
const BossLineSet Boss1::laughLines{"dialogue_boss1_laugh", 3};
