#pragma once

#include "engine/Geometry.h"

#include <cstdint>

// Layout constants of the 320-point-wide screen, in logical points.
struct VisualConstants {
    static constexpr float gameWidth = 320;
    static constexpr float gameHeight = 180;
    static constexpr int defaultSpriteFramesPerSecond = 12;
    // The pack's font is drawn on a 16-pixel grid: text is set at 16 or 32 points, never between.
    static constexpr int fontPixelGrid = 16;
    static constexpr float roadOffsetY = -97;
    // Grey level of a character or arm that is reloading or cooling down (255: untinted).
    static constexpr uint8_t characterCooldownTint = 80;
    static constexpr engine::Vec2 powerupBarPosition{0, 24};
    static constexpr engine::Vec2 tomPosition{45, 50};
    static constexpr engine::Vec2 heavyOffset{-40, 20};
    static constexpr engine::Vec2 lightOffset{-30, -20};
};
