#pragma once

#include "enemies/BossLineSet.h"
#include "framework/SpriteData.h"

#include "engine/Geometry.h"

#include <array>

// The looks of the zone 1 boss and its cars.
struct Boss1 {
    static const SpriteData smallAnimation;
    static const SpriteData transitionAnimation;
    static const SpriteData idleAnimation;
    static const SpriteData tauntAnimation;
    static const SpriteData pickupAnimation;
    static const SpriteData throwAnimation;
    static const SpriteData deathAnimation;
    // Red, blue and yellow, by a car's index.
    static const std::array<SpriteData, 3> carSprite;
    // Where the tower stands, from the spot the boss stops at.
    static constexpr engine::Vec2 carTowerOffset{0, 20};
    // Where the car sits in the boss's hands on pickup frames 6 to 12.
    static constexpr int firstCarFrame = 6;
    static const std::array<engine::Vec2, 7> carPickupOffsets;

    static const BossLineSet hurtLines;
    static const BossLineSet throwLines;
    static const BossLineSet laughLines;
};
