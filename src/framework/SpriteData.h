#pragma once

#include <string>

// Names one animation: the sheet (without ".plist"), the frame-name base and how many frames
// there are (frames are named base1 ... baseN).
struct SpriteData {
    std::string sheet;
    std::string baseName;
    int frameCount = 1;
};
