// The desktop icons the asset generator draws for the menu entry and the store.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

// Crisp at every size: each pixel fully opaque or fully clear (no edge smoothed into the
// background), and grown nearest-neighbour from art of 32 pixels, or of 16 where the size is no
// multiple of 32, so each art pixel is a square block of one colour. The smallest icon is drawn
// for its size rather than averaged down, so its colours are the art's own.
TEST(IconTest, EverySizeIsCrispPixelArtUnderTheAppId) {
    std::string dir = testing::TempDir() + "/purrzap-icons";
    std::filesystem::remove_all(dir);
    std::string command = std::string(PURRZAP_ASSETGEN) + " --manifest " + PURRZAP_SOURCE_DIR +
                          "/assets/manifest --icons " + dir + " --icon-name org.purrzap.Purrzap";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<Uint32> bigColours;
    for (int size : {256, 128, 64, 48, 32, 16}) {
        SCOPED_TRACE(size);
        std::string file = dir + "/hicolor/" + std::to_string(size) + "x" + std::to_string(size) +
                           "/apps/org.purrzap.Purrzap.png";
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_NE(loaded, nullptr) << file;
        SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(png->w, size);
        ASSERT_EQ(png->h, size);
        int block = size % 32 == 0 ? size / 32 : size / 16;
        int opaque = 0, partial = 0, unevenBlocks = 0;
        std::set<Uint32> colours;
        auto pixel = [png](int x, int y) {
            const auto* p = static_cast<const Uint8*>(png->pixels) + y * png->pitch + x * 4;
            return Uint32(p[0]) << 24 | Uint32(p[1]) << 16 | Uint32(p[2]) << 8 | p[3];
        };
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                Uint32 c = pixel(x, y);
                Uint8 alpha = c & 0xff;
                opaque += alpha == 255;
                partial += alpha != 0 && alpha != 255;
                if (alpha == 255) colours.insert(c);
                if (c != pixel(x / block * block, y / block * block)) ++unevenBlocks;
            }
        SDL_FreeSurface(png);
        EXPECT_EQ(partial, 0);
        EXPECT_EQ(unevenBlocks, 0);
        EXPECT_GT(opaque, size * size / 4) << "the cat fills the icon";
        if (size == 256) bigColours = colours;
        for (Uint32 c : colours)
            EXPECT_TRUE(bigColours.count(c))
                << std::hex << c << " is a colour the art does not use";
    }
}

} // namespace
