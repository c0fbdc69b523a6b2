#pragma once

#include "engine/Geometry.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace engine {
class Node;
}

// What a player sees to press and read on the running screen: its buttons (a button's box is its
// touch area) and its words (a label's box is where they are drawn), in design points.
namespace ScreenLayout {

struct Item {
    // "button", "slider", "target" (anything else a tap acts on) or "label".
    std::string kind;
    // A button's picture, a label's text, a slider or target's name.
    std::string name;
    engine::Rect box;
    bool enabled = true;
    // It sits on something that is dragged across the screen (the gun rack), so it may stand
    // partly outside the screen.
    bool scrolls = false;
    // The names of items whose touch areas this one is meant to overlap.
    std::vector<std::string> overlapAllowed;
};

// Every item shown on the running scene, in draw order.
std::vector<Item> collect();
nlohmann::ordered_json toJson(const std::vector<Item>& items);

} // namespace ScreenLayout
