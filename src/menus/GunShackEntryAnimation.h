#pragma once

#include "menus/MenuElement.h"

// The gun shack dropping into the hub; when it lands a pencil is left on its counter.
class GunShackEntryAnimation final : public MenuElement {
public:
    static constexpr engine::Vec2 pencilOffset{50, 0};
    static constexpr int pencilZOrder = 8000;

    static GunShackEntryAnimation* create();
    void animationEnd() override;
};
