#pragma once

#include "Manifest.h"

#include <string>

// The desktop icon: the pack's first cat, outlined as in the game, written as
// <dir>/hicolor/<N>x<N>/apps/purrzap.png at the sizes desktops look for.
class IconBuilder {
public:
    static constexpr int baseSize = 32;
    static constexpr int sizes[] = {16, 32, 48, 64, 128, 256};

    // Returns false with one line in `error` when the art is not in the manifest or a file
    // cannot be written.
    static bool build(const Manifest& manifest, const std::string& dir, std::string& error);
};
