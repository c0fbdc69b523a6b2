// The browser's packs carry the sheets' pictures as QOI: the asset tool writes them from the PNGs
// and the engine reads back exactly the PNGs' pixels; a broken picture is refused with a reason.

#include "engine/QoiImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the asset generator over the built pack, decodes the QOI files it writes and compares them
// with the PNGs, then tries the decoder on bytes put together by hand. readFile gives an empty
// string when a file cannot be opened, so a missing picture reaches the decoder as empty input.
// rgbaOf brings both surfaces to one pixel layout, so comparing two strings compares the pictures.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The pixels of `surface` as RGBA rows, top to bottom.
std::string rgbaOf(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    std::string out;
    // Copied row by row because pitch may be larger than w * 4; padding bytes taken along could
    // make equal pictures differ.
    for (int y = 0; y < rgba->h; ++y)
        out.append(static_cast<const char*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                   std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return out;
}

TEST(QoiPicturesTest, EverySheetOfThePackReadsBackAsItsPngsPixels) {
    // The process id keeps test runs going on at the same time out of each other's output.
    fs::path out = fs::temp_directory_path() / ("purrzap-qoi-" + std::to_string(getpid()));
    std::string command =
        std::string(PURRZAP_ASSETGEN) + " --qoi " + PURRZAP_ASSET_DIR + " " + out.string();
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(PURRZAP_ASSET_DIR)) {
        if (entry.path().extension() != ".png") continue;
        SCOPED_TRACE(entry.path().filename().string());
        SDL_Surface* png = IMG_Load(entry.path().c_str());
        ASSERT_NE(png, nullptr);
        std::string error;
        SDL_Surface* qoi = engine::QoiImage::decode(
            readFile(out / (entry.path().stem().string() + ".qoi")), error);
        ASSERT_NE(qoi, nullptr) << error;
        EXPECT_EQ(qoi->w, png->w);
        EXPECT_EQ(qoi->h, png->h);
        EXPECT_TRUE(rgbaOf(qoi) == rgbaOf(png));
        SDL_FreeSurface(png);
        SDL_FreeSurface(qoi);
        ++compared;
    }
    // Without a least count, a directory with no PNGs would pass with nothing compared.
    EXPECT_GT(compared, 40);
    fs::remove_all(out);
}

TEST(QoiPicturesTest, ABrokenPictureIsRefusedWithAReason) {
    // A 2x1 picture: one RGBA pixel, then a run of one; then the end mark.
    const std::string header("qoif\0\0\0\2\0\0\0\1\4\0", 14);
    const std::string pixels("\xff\x10\x20\x30\x40\xc0", 6);
    // The explicit length is needed: built from the bare literal, the string would stop at its
    // first zero byte and be empty.
    const std::string end("\0\0\0\0\0\0\0\1", 8);
    std::string error;
    SDL_Surface* whole = engine::QoiImage::decode(header + pixels + end, error);
    ASSERT_NE(whole, nullptr) << error;
    EXPECT_EQ(rgbaOf(whole), std::string("\x10\x20\x30\x40\x10\x20\x30\x40", 8));
    SDL_FreeSurface(whole);

    struct Case {
        const char* what;
        std::string bytes;
        const char* says;
    };
    // The cut case keeps the pixel's tag and two of its four channel bytes. The last width is the
    // largest 32-bit value, so the message also shows that it was read as unsigned.
    const Case cases[] = {
        {"a PNG", readFile(fs::path(PURRZAP_ASSET_DIR) / "sprite_tom.png"), "not a QOI"},
        {"too short", header, "not a QOI"},
        {"no pixels", header + end, "ends early"},
        {"cut in an RGBA pixel", header + pixels.substr(0, 3) + end, "ends early"},
        {"no width", std::string("qoif\0\0\0\0\0\0\0\1\4\0", 14) + pixels + end, "0x1"},
        {"too large", std::string("qoif\xff\xff\xff\xff\0\0\0\1\4\0", 14) + pixels + end,
         "4294967295x1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared so that the message of an earlier case cannot satisfy the search below.
        error.clear();
        EXPECT_EQ(engine::QoiImage::decode(c.bytes, error), nullptr);
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

} // namespace
