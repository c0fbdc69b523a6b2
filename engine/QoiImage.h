#pragma once

#include "engine/ImageSize.h"

#include <cstddef>
#include <string>
#include <string_view>

struct SDL_Surface;

namespace engine {

// Pictures in the QOI format (lossless RGBA, a fraction of PNG's decoding time): the browser's
// asset pack carries the sheets so, as it pays for decoding in every page it opens.
class QoiImage {
public:
    // The largest file a picture the game decodes can take: every pixel spelt out in full.
    static constexpr std::size_t largestFile =
        14 + std::size_t(5) * ImageSize::largestSide * ImageSize::largestSide + 8;

    // Whether `path` names a QOI picture (by its extension).
    static bool isQoiFile(const std::string& path);
    // The picture in `bytes` as a new RGBA surface (the caller frees it); nullptr with `error`
    // saying what is wrong when the bytes are not a whole, well-formed QOI picture.
    static SDL_Surface* decode(std::string_view bytes, std::string& error);
};

} // namespace engine
