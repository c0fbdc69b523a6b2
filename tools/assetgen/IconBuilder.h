#pragma once

#include "Manifest.h"

#include <string>

// The desktop icon: the pack's first cat, outlined as in the game, written as
// <dir>/hicolor/<N>x<N>/apps/<name>.png at the sizes desktops look for. Every size is a whole
// multiple of the art drawn for it (the 32-pixel cat of the pack, or the 16-pixel one drawn here
// for the smallest sizes), grown nearest-neighbour, so each of its pixels stays a square block.
class IconBuilder {
public:
    static constexpr int baseSize = 32;
    static constexpr int smallSize = 16;
    static constexpr int sizes[] = {16, 32, 48, 64, 128, 256};

    // Returns false with one line in `error` when the art is not in the manifest or a file
    // cannot be written.
    static bool build(const Manifest& manifest, const std::string& dir, const std::string& name,
                      std::string& error);
};
