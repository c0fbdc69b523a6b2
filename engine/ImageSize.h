#pragma once

#include <string>

namespace engine {

// What an image file says of its size, checked before a pixel is decoded: a few bytes must not
// make the game allocate gigabytes.
class ImageSize final {
public:
    // The widest and tallest picture the game decodes: beyond any sheet, and a texture every
    // graphics device the game runs on can hold.
    static constexpr int largestSide = 4096;

    // "" when the file at `path` is a PNG or QOI image whose declared size the game decodes;
    // otherwise why not, phrased to follow the image's name ("declares 65535x65535 pixels, …").
    static std::string check(const std::string& path);
};

} // namespace engine
