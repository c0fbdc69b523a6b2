#pragma once

#include <string>

#include "engine/Geometry.h"

namespace engine {
class FilledRect;
class Sprite;
} // namespace engine

// A still picture for a menu: frame `index` (0-based) of the animation `baseName` of `sheet`,
// as a plain engine sprite; nullptr (and a missing-frame report) when the pack lacks it.
engine::Sprite* menuPicture(const std::string& sheet, const std::string& baseName, int index = 0);

// A black rectangle of `size` points, anchored at its lower-left corner: covers, dimming and bands.
engine::FilledRect* blackFill(engine::Size size);
