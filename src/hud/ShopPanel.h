#pragma once

#include "engine/Geometry.h"

namespace engine {
class Label;
}
class GameObject;

// What the shops' read-only panels share: one frame of panel art hung from a corner at the
// owner's position, and a line of text pinned to that same corner inside it.
class ShopPanel {
public:
    ShopPanel() = delete;

    // Shows `frame` of `sheet` as the owner's sprite with `corner` (0..1 on each axis) at the
    // owner's position; returns the panel's size.
    static engine::Size showPanel(GameObject* owner, const char* sheet, const char* frame,
                                  engine::Vec2 corner);
    // Adds the panel's text (shown as "black" until the first frame writes it), wrapping at
    // `width`, with its `corner` at `position`; nullptr if the label could not be made.
    static engine::Label* addLabel(GameObject* owner, float width, engine::Vec2 corner,
                                   engine::Vec2 position);
};
