#pragma once

#include <string_view>

// Names one animation: the sheet (without ".plist"), the frame-name base and how many frames
// there are (frames are named base1 ... baseN). The names are views of text that lasts as long as
// the game (the tables' literals), so an animation is handed around without copying any text.
struct SpriteData {
    std::string_view sheet;
    std::string_view baseName;
    int frameCount = 1;
};
