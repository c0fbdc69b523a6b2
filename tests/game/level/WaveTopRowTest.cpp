// No wave, nor the title, shows the bare clear colour at the top of the screen: where the scenery
// hangs below the top edge, a sky, ceiling or backdrop fills behind it.
#include "support/HeadlessDriver.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

// Pixels of the top row, left to right, that are exactly the clear colour (opaque black).
int bareTopPixels(const std::string& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    int bare = 0;
    const auto* row = static_cast<const uint8_t*>(rgba->pixels);
    for (int x = 0; x < rgba->w; ++x) {
        const uint8_t* p = row + x * 4;
        if (p[0] == 0 && p[1] == 0 && p[2] == 0) ++bare;
    }
    SDL_FreeSurface(rgba);
    return bare;
}

TEST(WaveTopRow, NoCareerWaveShowsTheClearColourAtTheTop) {
    std::string shot = (std::filesystem::temp_directory_path() /
                        ("purrzap-top-row-" + std::to_string(getpid()) + ".png"))
                           .string();
    for (int zone = 1; zone <= 5; ++zone)
        for (int wave = 1; wave <= (zone == 5 ? 1 : 5); ++wave) {
            std::string name = "wave:" + std::to_string(zone) + "-" + std::to_string(wave);
            SCOPED_TRACE(name);
            HeadlessDriver driver;
            ASSERT_TRUE(driver.startScreen(name));
            driver.step(400);
            ASSERT_TRUE(driver.screenshot(shot, 1));
            EXPECT_EQ(bareTopPixels(shot), 0);
        }
    std::filesystem::remove(shot);
}

// The title's street is drawn lower than a wave's; above its roofs the city shows, on every shape
// of screen, rather than a black band.
TEST(WaveTopRow, TheTitleShowsNoBlackBandAtTheTop) {
    std::string shot = (std::filesystem::temp_directory_path() /
                        ("purrzap-title-top-" + std::to_string(getpid()) + ".png"))
                           .string();
    for (engine::Size frame : {engine::Size(1920, 1080), engine::Size(1024, 768)}) {
        SCOPED_TRACE(frame.height);
        HeadlessDriver driver(HeadlessDriver::Options{frame});
        ASSERT_TRUE(driver.startScreen("title"));
        driver.step(120);
        ASSERT_TRUE(driver.screenshot(shot, 1));
        EXPECT_EQ(bareTopPixels(shot), 0);
    }
    std::filesystem::remove(shot);
}

} // namespace
