/*
 * Turns the bytes of a QOI picture into an SDL surface, and tells such files by their extension.
 * Decoding checks the header and the sides first, then lets each chunk change one running pixel,
 * which is filed in a 64-entry table for later chunks to recall and written out once or as a run.
 * A failure after the surface exists frees it before returning nullptr.
 */
#include "engine/QoiImage.h"

#include "engine/ImageSize.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

namespace {

constexpr std::size_t headerSize = 14;
constexpr std::array<uint8_t, 8> endMark{0, 0, 0, 0, 0, 0, 0, 1};
constexpr uint32_t largestSide = ImageSize::largestSide;

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
};

int slot(Pixel p) {
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

uint32_t bigEndian(const uint8_t* at) {
    return uint32_t(at[0]) << 24 | uint32_t(at[1]) << 16 | uint32_t(at[2]) << 8 | uint32_t(at[3]);
}

} // namespace

bool QoiImage::isQoiFile(const std::string& path) {
    // Upper case does not match, nor does a bare ".qoi" with no name before it.
    return path.size() > 4 && path.compare(path.size() - 4, 4, ".qoi") == 0;
}

SDL_Surface* QoiImage::decode(std::string_view bytes, std::string& error) {
    const auto* in = reinterpret_cast<const uint8_t*>(bytes.data());
    std::size_t size = bytes.size();
    // At least 22 bytes, so the header reads below stay in bounds and `end` cannot wrap below
    // zero.
    if (size < headerSize + endMark.size() || bytes.substr(0, 4) != "qoif") {
        error = "not a QOI picture";
        return nullptr;
    }
    uint32_t width = bigEndian(in + 4);
    uint32_t height = bigEndian(in + 8);
    if (width == 0 || height == 0 || width > largestSide || height > largestSide) {
        error =
            "a QOI picture of " + std::to_string(width) + "x" + std::to_string(height) + " pixels";
        return nullptr;
    }
    // Every pixel is written below: the pixels need no clearing first.
    std::size_t count = std::size_t(width) * height;
    // From SDL's own allocator, because SDL_FreeSurface will hand the pixels back to it.
    auto* pixels = static_cast<uint8_t*>(SDL_malloc(count * 4));
    SDL_Surface* surface =
        pixels == nullptr
            ? nullptr
            : SDL_CreateRGBSurfaceWithFormatFrom(pixels, int(width), int(height), 32,
                                                 int(width) * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        SDL_free(pixels);
        error = SDL_GetError();
        return nullptr;
    }
    // The surface frees the pixels with itself.
    surface->flags &= ~SDL_PREALLOC;
    std::array<Pixel, 64> seen{};
    Pixel px{0, 0, 0, 255};
    std::size_t at = headerSize;
    std::size_t end = size - endMark.size();
    uint8_t* out = pixels;
    uint8_t* last = pixels + count * 4;
    auto fail = [&](const char* why) {
        SDL_FreeSurface(surface);
        error = why;
        return nullptr;
    };
    while (out < last) {
        if (at >= end) return fail("the QOI picture ends early");
        uint8_t op = in[at++];
        std::size_t repeat = 1;
        // Tested before the two-bit tags, under which 0xfe and 0xff would pass for runs of 63 and
        // 64.
        if (op == 0xfe || op == 0xff) {
            std::size_t need = op == 0xfe ? 3 : 4;
            if (at + need > end) return fail("the QOI picture ends early");
            px.r = in[at];
            px.g = in[at + 1];
            px.b = in[at + 2];
            if (op == 0xff) px.a = in[at + 3];
            at += need;
        } else if ((op & 0xc0) == 0x00) {
            px = seen[op];
        } else if ((op & 0xc0) == 0x40) {
            // Each two-bit field holds a change of -2 to 1 that wraps within a byte: 0 with field
            // 1 becomes 255.
            px.r = uint8_t(px.r + ((op >> 4) & 3) - 2);
            px.g = uint8_t(px.g + ((op >> 2) & 3) - 2);
            px.b = uint8_t(px.b + (op & 3) - 2);
        } else if ((op & 0xc0) == 0x80) {
            if (at >= end) return fail("the QOI picture ends early");
            // Red and blue move with green plus their own -8 to 7: 0xa1 then 0x97 gives green +1,
            // red +2, blue 0.
            int green = (op & 0x3f) - 32;
            uint8_t next = in[at++];
            px.r = uint8_t(px.r + green + ((next >> 4) & 0x0f) - 8);
            px.g = uint8_t(px.g + green);
            px.b = uint8_t(px.b + green + (next & 0x0f) - 8);
        } else {
            // A run past the last pixel is cut at it.
            repeat = std::min<std::size_t>((op & 0x3f) + 1, std::size_t(last - out) / 4);
        }
        // Runs file their pixel too: in a picture that opens with one, this puts the opaque black
        // start pixel in slot 53.
        seen[slot(px)] = px;
        for (std::size_t i = 0; i < repeat; ++i, out += 4) {
            out[0] = px.r;
            out[1] = px.g;
            out[2] = px.b;
            out[3] = px.a;
        }
    }
    return surface;
}

} // namespace engine
