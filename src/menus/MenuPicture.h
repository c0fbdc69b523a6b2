#pragma once

#include <string>

namespace engine {
class Sprite;
}

// A still picture for a menu: frame `index` (0-based) of the animation `baseName` of `sheet`,
// as a plain engine sprite; nullptr (and a missing-frame report) when the pack lacks it.
engine::Sprite* menuPicture(const std::string& sheet, const std::string& baseName, int index = 0);
