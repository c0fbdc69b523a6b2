#pragma once

#include "enemies/BossLineSet.h"
#include "framework/SpriteData.h"

#include "engine/Geometry.h"

#include <array>

// The looks of the zone 2 boss: the van, its thug and his money bags.
struct Boss2 {
    static const SpriteData idleAnimation;
    static const SpriteData throwAnimation;
    static const SpriteData vehicleInside;
    static const SpriteData moneyBag;
    // Where the thug holds the bag on throw frames 1 to 4, from his own place.
    static const std::array<engine::Vec2, 4> moneyBagOffset;

    static const BossLineSet hurtLines;
    static const BossLineSet throwLines;
};
