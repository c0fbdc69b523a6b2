#pragma once

#include "allies/AllyData.h"
#include "framework/SpriteData.h"

#include "engine/Geometry.h"

#include <array>

// How one character's body looks: its walk and stand animations for the four damage stages,
// its fall, and where its arms attach. Indexed by ally id, as AllyData.
struct AllyBody {
    // Undamaged, then damage stages 1 to 3.
    std::array<SpriteData, 4> walk;
    std::array<SpriteData, 4> stand;
    SpriteData death;
    // The body sprite's origin while the fall plays.
    engine::Vec2 deathOffset;
    // [0] behind the body, [1] in front of it; every ally's weapon sits at [1].
    std::array<engine::Vec2, 2> armOffsets;

    static const std::array<AllyBody, AllyData::allyCount> bodies;
};
