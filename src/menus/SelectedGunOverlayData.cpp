/*
 * Holds two offset tables that are added together: the first gives the resting place by weapon id,
 * the second a shift for each of the shack's frames 0 to 11.
 */
#include "menus/SelectedGunOverlay.h"

const std::array<engine::Vec2, 9> SelectedGunOverlay::relativePosition = {{
    {25, 50},
    {20, 40},
    {25, 5},
    {0, -60},
    {10, -45},
    {0, -110},
    {0, -75},
    {0, -18},
    {0, 0},
}};

// Frames 0 to 6 the shack is still in the air.
const std::array<engine::Vec2, 12> SelectedGunOverlay::weaponPositionAtFrame = {{
    {-300, -300},
    {-300, -300},
    {-300, -300},
    {-300, -300},
    {-300, -300},
    {-300, -300},
    {-300, -300},
    {-95, -64},
    {-60, -55},
    {-46, -30},
    {-44, -26},
    {-12, -9},
}};
