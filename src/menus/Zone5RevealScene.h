#pragma once

#include "menus/KMenu.h"

// After the fourth zone the hidden fifth appears on the map under an explosion, once; then the
// player goes on to the mid-wave screen.
class Zone5RevealScene final : public KMenu {
public:
    static constexpr int revealZOrder = 3000;
    static constexpr engine::Vec2 revealFromTopLeft{145, -126};

    static Zone5RevealScene* create();
    void onCreate() override;
};
