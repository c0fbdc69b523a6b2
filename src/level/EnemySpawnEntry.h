#pragma once

#include "enemies/EnemyType.h"

#include "engine/Geometry.h"

// One line of a wave script: which cat, at what scroll distance (x) and at what height (y).
struct EnemySpawnEntry {
    EnemyType::Value type = EnemyType::STANDARD_NORMAL;
    engine::Vec2 position;
};
