#pragma once

#include "app/ShopPilot.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

// The bot's way through the career's screens: it looks at the running screen for the button a
// player would press next and says where to touch; it never changes screens itself.
class MenuPilot {
public:
    // A player takes a moment to read a new screen before pressing anything.
    static constexpr int settleFrames = 30;

    // Where to tap now on the running screen, if anywhere: true and the point in design
    // coordinates.
    bool nextTap(float& x, float& y);

private:
    ShopPilot shop;
    engine::Scene* lastScene = nullptr;
    int settle = 0;
};
