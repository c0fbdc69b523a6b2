#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the pack's pictures in the QOI format for the browser, whose packs carry them so:
// lossless, decoded in a fraction of PNG's time, and smaller than PNG once the site is gzipped.
class QoiWriter {
public:
    // `rgba` holds `width` x `height` pixels, rows top to bottom.
    static std::vector<uint8_t> encode(const std::vector<uint8_t>& rgba, int width, int height);
    // Every PNG in `from` as <name>.qoi in `to`; false with one line in `error` when a picture
    // cannot be read or written.
    static bool convertFolder(const std::string& from, const std::string& to, std::string& error);
};
