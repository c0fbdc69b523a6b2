#include "menus/MapLevelData.h"

// The first and last zones have no locked picture of their own: the first is always open and
// the last stays hidden until it is.
const std::array<MapLevelData::Picture, MapLevelData::levelCount> MapLevelData::mapLevelSprite = {{
    {"level_suburban", 1},
    {"level_bridge", 1},
    {"level_skyscraper", 1},
    {"level_catship", 4},
    {"level_wreckedcity", 1},
}};

const std::array<const char*, MapLevelData::levelCount> MapLevelData::mapLevelLockedSprite = {
    "level_suburban", "level_bridge_locked", "level_skyscraper_locked", "level_catship_locked",
    "level_wreckedcity"};

const std::array<engine::Vec2, MapLevelData::levelCount> MapLevelData::mapLevelPosition = {{
    {45, -90},
    {231, -85},
    {251, -175},
    {48, -169},
    {145, -126},
}};

const std::array<engine::Vec2, 11> MapLevelData::mapWaypoints = {{
    {114, 68},
    {268, 68},
    {268, 78},
    {233, 95},
    {233, 136},
    {253, 158},
    {214, 158},
    {206, 163},
    {93, 163},
    {141, 114},
    {156, 114},
}};

const std::array<int, MapLevelData::levelCount> MapLevelData::mapWaypointAtLevel = {0, 1, 5, 8, 10};
