/*
 * Encodes RGBA pixels as QOI and converts a folder of PNG files with it. encode() goes through the
 * pixels once and writes for each the first form that fits: a run, an index into recently seen
 * colours, a small difference, or the full colour. A decoder rebuilds the same colour table and
 * previous pixel, so both must start and change exactly as the format lays down.
 */
#include "QoiWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <fstream>

namespace {

struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

// Opaque black, for example, gives 255 * 11 % 64 = 53.
int slot(Pixel p) {
    return (p.r * 3 + p.g * 5 + p.b * 7 + p.a * 11) % 64;
}

// Highest byte first, whatever the machine's own order: 300 becomes 00 00 01 2c.
void put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(uint8_t(v >> shift));
}

} // namespace

std::vector<uint8_t> QoiWriter::encode(const std::vector<uint8_t>& rgba, int width, int height) {
    std::vector<uint8_t> out = {'q', 'o', 'i', 'f'};
    put32(out, uint32_t(width));
    put32(out, uint32_t(height));
    out.push_back(4); // RGBA
    out.push_back(0); // sRGB with linear alpha
    std::array<Pixel, 64> seen{};
    Pixel previous{0, 0, 0, 255};
    int run = 0;
    std::size_t count = std::size_t(width) * std::size_t(height);
    for (std::size_t i = 0; i < count; ++i) {
        Pixel px{rgba[4 * i], rgba[4 * i + 1], rgba[4 * i + 2], rgba[4 * i + 3]};
        if (px == previous) {
            // A run stops at 62 because lengths 63 and 64 would give the bytes 0xfe and 0xff,
            // which mark full colours. The last pixel also ends it, or the run would be lost.
            if (++run == 62 || i + 1 == count) {
                out.push_back(uint8_t(0xc0 | (run - 1)));
                run = 0;
            }
            continue;
        }
        if (run > 0) {
            out.push_back(uint8_t(0xc0 | (run - 1)));
            run = 0;
        }
        int at = slot(px);
        if (seen[at] == px) {
            out.push_back(uint8_t(at));
        } else {
            seen[at] = px;
            if (px.a == previous.a) {
                // The cast wraps the difference, so going from 255 to 0 counts as 1 and still fits
                // a short form.
                int dr = int8_t(px.r - previous.r);
                int dg = int8_t(px.g - previous.g);
                int db = int8_t(px.b - previous.b);
                int rg = dr - dg;
                int bg = db - dg;
                if (dr >= -2 && dr <= 1 && dg >= -2 && dg <= 1 && db >= -2 && db <= 1) {
                    // Differences 1, 0, -1 are stored as 3, 2, 1 and give 0x79.
                    out.push_back(uint8_t(0x40 | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2)));
                } else if (dg >= -32 && dg <= 31 && rg >= -8 && rg <= 7 && bg >= -8 && bg <= 7) {
                    // Red and blue are stored relative to green: differences 12, 10, 9 give 0xaa,
                    // 0xa7.
                    out.push_back(uint8_t(0x80 | (dg + 32)));
                    out.push_back(uint8_t((rg + 8) << 4 | (bg + 8)));
                } else {
                    out.insert(out.end(), {0xfe, px.r, px.g, px.b});
                }
            } else {
                out.insert(out.end(), {0xff, px.r, px.g, px.b, px.a});
            }
        }
        previous = px;
    }
    out.insert(out.end(), {0, 0, 0, 0, 0, 0, 0, 1});
    return out;
}

bool QoiWriter::convertFolder(const std::string& from, const std::string& to, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) {
        error = to + ": cannot be created";
        return false;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        if (entry.path().extension() != ".png") continue;
        std::string source = entry.path().string();
        SDL_Surface* loaded = IMG_Load(source.c_str());
        SDL_Surface* rgba = loaded != nullptr
                                ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0)
                                : nullptr;
        if (loaded != nullptr) SDL_FreeSurface(loaded);
        if (rgba == nullptr) {
            error = source + ": cannot be read (" + IMG_GetError() + ")";
            return false;
        }
        // Rows are copied singly because a surface's pitch may be larger than width * 4.
        std::vector<uint8_t> pixels(std::size_t(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row =
                static_cast<const uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch;
            std::copy(row, row + rgba->w * 4, pixels.begin() + std::size_t(y) * rgba->w * 4);
        }
        std::vector<uint8_t> qoi = encode(pixels, rgba->w, rgba->h);
        SDL_FreeSurface(rgba);
        std::string target = (fs::path(to) / entry.path().stem()).string() + ".qoi";
        std::ofstream out(target, std::ios::binary);
        out.write(reinterpret_cast<const char*>(qoi.data()), std::streamsize(qoi.size()));
        if (!out) {
            error = target + ": cannot be written";
            return false;
        }
    }
    // If the folder cannot be opened, the iterator sets ec and the loop body never runs, so the
    // error is reported here.
    if (ec) {
        error = from + ": cannot be read";
        return false;
    }
    return true;
}
