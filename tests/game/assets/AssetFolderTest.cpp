// A folder of files given with --assets, as an artist or a modder drops one in.
#include "support/GameProcess.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string packDir = PURRZAP_ASSET_DIR;

// Each test gets an empty art folder to fill and a save folder, so it depends neither on the
// player's files nor on another test's.
class AssetFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/purrzap-assets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "art");
        fs::create_directories(dir / "save");
    }
    void TearDown() override {
        // The error_code form reports a failed removal instead of throwing out of TearDown.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Plays 150 frames with the art folder laid over the built pack. The extra options go at the
    // end of the command line, and two calls in one test share the save folder.
    GameProcess::Outcome playFirstWave(const std::string& extra) {
        return GameProcess::run("--headless --start wave:1-1 --frames 150 --save-dir " +
                                (dir / "save").string() + " --assets " + (dir / "art").string() +
                                " " + extra);
    }
    fs::path dir;
};

TEST_F(AssetFolderTest, StrictAssetsFailOnFilesThatAreThereButCannotBeDecoded) {
    // One picture, one font and one sound, so each kind of loader meets a file that exists but
    // holds plain text.
    for (const char* name : {"level_zone1_wave1.png", "font_taileb.ttf", "announcer_go.m4a"})
        std::ofstream(dir / "art" / name) << "not what the name says";
    GameProcess::Outcome run = playFirstWave("--strict-assets");
    EXPECT_EQ(run.exitCode, 3) << run.out;
    for (const char* name : {"level_zone1_wave1.png", "font_taileb.ttf", "announcer_go.m4a"})
        EXPECT_NE(run.out.find(std::string(name) + "\" cannot be read"), std::string::npos)
            << name << "\n"
            << run.out;
    // The total must be exactly the three planted files: none is counted twice, and none of the
    // pack's own files is counted.
    EXPECT_NE(run.out.find("3 unreadable assets"), std::string::npos) << run.out;
}

// A PNG of a few bytes that declares 65535x65535 pixels would have the decoder ask for 17 GB:
// its size is read first, and it is refused as an image that cannot be read.
TEST_F(AssetFolderTest, AnImageThatDeclaresAHugeSizeIsRefusedBeforeItIsDecoded) {
    // The CRC-32 that PNG puts at the end of each chunk. It has to be right, or the file could be
    // refused as damaged before its size matters.
    auto crc = [](const std::string& bytes) {
        std::uint32_t c = 0xffffffffu;
        for (unsigned char b : bytes) {
            c ^= b;
            // Negating the low bit gives all ones or zero, so the polynomial is mixed in only when
            // the bit shifted out was set.
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    // PNG stores numbers with the high byte first: 65535 becomes 00 00 FF FF.
    auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
    };
    // The length counts the data alone, while the checksum covers the type and the data but not
    // the length.
    auto chunk = [&](const std::string& type, const std::string& data) {
        return be32(static_cast<std::uint32_t>(data.size())) + type + data + be32(crc(type + data));
    };
    // At four bytes a pixel, 65535 x 65535 comes to 17,179,344,900 bytes. The explicit string
    // lengths matter: without them the literals would end at their first zero byte.
    std::string header = be32(65535) + be32(65535) + std::string("\x08\x06\x00\x00\x00", 5);
    std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
                      chunk("IDAT", std::string("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) +
                      chunk("IEND", "");
    // The signature takes 8 bytes, the header chunk 25, the data chunk 20 and the end chunk 12: 65
    // in all.
    ASSERT_LT(png.size(), 80u);
    std::ofstream(dir / "art" / "level_zone1_wave1.png", std::ios::binary) << png;
    GameProcess::Outcome strict = playFirstWave("--strict-assets");
    EXPECT_EQ(strict.exitCode, 3) << strict.out;
    EXPECT_NE(strict.out.find("level_zone1_wave1.png\" cannot be read: declares 65535x65535"),
              std::string::npos)
        << strict.out;
    // Without --strict-assets the wave plays on without that picture.
    GameProcess::Outcome lenient = playFirstWave("");
    EXPECT_EQ(lenient.exitCode, 0) << lenient.out;
}

TEST_F(AssetFolderTest, AnImageAloneReplacesTheOneInThePack) {
    // Loaded only for its size: the replacement must match it, because the pack's frame rectangles
    // still describe where each piece lies on the sheet.
    SDL_Surface* original = IMG_Load((packDir + "/level_zone1_wave1.png").c_str());
    ASSERT_NE(original, nullptr);
    SDL_Surface* magenta =
        SDL_CreateRGBSurfaceWithFormat(0, original->w, original->h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FreeSurface(original);
    SDL_FillRect(magenta, nullptr, SDL_MapRGBA(magenta->format, 255, 0, 255, 255));
    ASSERT_EQ(IMG_SavePNG(magenta, (dir / "art" / "level_zone1_wave1.png").c_str()), 0);
    SDL_FreeSurface(magenta);

    const fs::path shot = dir / "shot.png";
    GameProcess::Outcome run =
        playFirstWave("--strict-assets --scale 1 --screenshot " + shot.string());
    ASSERT_EQ(run.exitCode, 0) << run.out;
    SDL_Surface* picture = IMG_Load(shot.c_str());
    ASSERT_NE(picture, nullptr);
    // Fixes the layout at four bytes a pixel in the order red, green, blue, alpha, whatever format
    // the screenshot was loaded in.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(picture);
    int magentaPixels = 0;
    for (int y = 0; y < pixels->h; ++y) {
        // Rows are found through the pitch, since a surface may pad its rows beyond the width.
        auto* row = static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch;
        for (int x = 0; x < pixels->w; ++x)
            magentaPixels += row[4 * x] == 255 && row[4 * x + 1] == 0 && row[4 * x + 2] == 255;
    }
    // Taken now because the surface is freed on the next line.
    const int screen = pixels->w * pixels->h;
    SDL_FreeSurface(pixels);
    // The street's scenery comes from that sheet: a good part of the screen turns magenta.
    EXPECT_GT(magentaPixels, screen / 10);
}

} // namespace
