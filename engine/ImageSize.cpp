#include "engine/ImageSize.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {

std::string ImageSize::check(const std::string& path) {
    // A PNG starts with its signature and then its header chunk, which holds the width and the
    // height as big-endian 32-bit numbers; a QOI picture (the browser's sheets) with "qoif" and
    // the two numbers straight after it.
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24];
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         &std::fclose);
    if (!file) return "cannot be opened";
    std::size_t got = std::fread(head, 1, sizeof head, file.get());
    auto number = [&head](int at) {
        return (std::uint32_t(head[at]) << 24) | (std::uint32_t(head[at + 1]) << 16) |
               (std::uint32_t(head[at + 2]) << 8) | std::uint32_t(head[at + 3]);
    };
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    if (got == sizeof head && std::memcmp(head, signature, sizeof signature) == 0 &&
        std::memcmp(head + 12, "IHDR", 4) == 0) {
        width = number(16);
        height = number(20);
    } else if (got >= 12 && std::memcmp(head, "qoif", 4) == 0) {
        width = number(4);
        height = number(8);
    } else {
        return "is not a PNG or QOI image";
    }
    if (width == 0 || height == 0) return "declares no pixels";
    if (width > largestSide || height > largestSide)
        return "declares " + std::to_string(width) + "x" + std::to_string(height) +
               " pixels, beyond the " + std::to_string(largestSide) + "x" +
               std::to_string(largestSide) + " the game decodes";
    return "";
}

} // namespace engine
