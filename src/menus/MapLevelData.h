#pragma once

#include "engine/Geometry.h"

#include <array>

// The five zones on the career map and the path the tiny Tom walks between them.
struct MapLevelData {
    static constexpr int LEVEL_SUBURBAN = 0;
    static constexpr int LEVEL_URBAN = 1;
    static constexpr int LEVEL_SKYSCRAPER = 2;
    static constexpr int LEVEL_SPACESHIP = 3;
    static constexpr int LEVEL_RUINEDCITY = 4;
    static constexpr int levelCount = 5;

    struct Picture {
        const char* frames;
        int frameCount;
    };

    static const std::array<Picture, levelCount> mapLevelSprite;
    static const std::array<const char*, levelCount> mapLevelLockedSprite;
    // From the map's top-left corner.
    static const std::array<engine::Vec2, levelCount> mapLevelPosition;
    // Each point as (x, distance from the top edge).
    static const std::array<engine::Vec2, 11> mapWaypoints;
    // The waypoint each zone's icon stands at.
    static const std::array<int, levelCount> mapWaypointAtLevel;
};
