#pragma once

#include "enemies/BossLineSet.h"
#include "framework/SpriteData.h"

// The looks of the zone 3 boss.
struct Boss3 {
    static const SpriteData idleAnimation;
    // It dies frozen on its idle pose and sinks.
    static const SpriteData deathAnimation;

    static const BossLineSet hurtLines;
    static const BossLineSet humLines;
};
