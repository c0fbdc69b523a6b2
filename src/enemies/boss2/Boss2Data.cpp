/*
 * Defines the sprites and spoken lines of the zone 2 boss, all drawn from one sheet.
 */
#include "enemies/boss2/Boss2.h"

namespace {
constexpr const char* sheet = "sprite_boss2";
} // namespace

// The thug stands on the first frame of his throw.
const SpriteData Boss2::idleAnimation{sheet, "boss2Throw", 1};
const SpriteData Boss2::throwAnimation{sheet, "boss2Throw", 6};
const SpriteData Boss2::vehicleInside{sheet, "boss2VehicleInside", 4};
const SpriteData Boss2::moneyBag{sheet, "moneyBag", 1};
// Entry 0 belongs to throw frame 1; frames 0 and 5 of the six have no offset.
const std::array<engine::Vec2, 4> Boss2::moneyBagOffset{{{-1, 32}, {5, 46}, {8, 54}, {-9, 40}}};

const BossLineSet Boss2::hurtLines{"dialogue_boss2_hurt", 4};
const BossLineSet Boss2::throwLines{"dialogue_boss2_throw", 4};
