#include "menus/SelectedGunOverlay.h"

// The middle of each gun as it hangs upright on the shack's back wall, its butt just above the
// sill: x in the middle of the wall, y half the gun's length above the sill.
const std::array<engine::Vec2, 9> SelectedGunOverlay::relativePosition = {{
    {53, 71},
    {53, 76},
    {53, 87},
    {53, 87},
    {53, 85},
    {53, 89},
    {53, 87},
    {53, 77},
    {53, 83},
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
