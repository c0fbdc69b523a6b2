// What --profile reports of a run's frames: the slow ones with what they cost, each screen's
// share, and allocations counted whoever makes them.
#include "harness/FrameProfile.h"
#include "harness/AllocationCounter.h"
#include "support/CountingAllocator.h"
#include "support/HeadlessDriver.h"

#include "engine/backend/sdl/MediaLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

TEST(FrameProfileTest, ListsTheFramesOverEightMillisecondsInOrderTheSlowestWhenThereAreMany) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.startScreen("hub"));
    FrameProfile profile(1000);
    auto frame = [&](long n, double step, double draw) {
        profile.frameBegins();
        profile.frameEnds(n, step, draw);
    };
    frame(1, 50000, 50000); // the opening screen's set-up is left out
    frame(2, 100, 200);
    frame(3, 7000, 1500); // 8.5 ms in all
    frame(4, 8000, 0);    // exactly 8 ms is on time
    frame(5, 20, 9000.04);
    nlohmann::ordered_json perf = profile.summary();
    ASSERT_EQ(perf["slowFrames"].size(), 2u);
    EXPECT_EQ(perf["slowFrames"][0]["frame"], 3);
    EXPECT_EQ(perf["slowFrames"][0]["stepUs"], 7000.0);
    EXPECT_EQ(perf["slowFrames"][1]["frame"], 5);
    EXPECT_EQ(perf["slowFrames"][1]["drawUs"], 9000.0);
    EXPECT_EQ(perf["allocsCounted"], "all");
    EXPECT_EQ(perf["screens"]["MainMenu"]["frames"], 4);

    // More than can be listed: the slowest are kept, still in the order they came.
    FrameProfile busy(1000);
    busy.frameBegins();
    busy.frameEnds(1, 0, 0);
    for (long n = 2; n < 2 + 300; ++n) {
        busy.frameBegins();
        busy.frameEnds(n, 9000 + static_cast<double>(n % 7) * 1000 + static_cast<double>(n), 0);
    }
    nlohmann::ordered_json listed = busy.summary()["slowFrames"];
    ASSERT_EQ(listed.size(), FrameProfile::slowFramesListed);
    double fastestListed = 1e9;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        fastestListed = std::min(fastestListed, listed[i]["stepUs"].get<double>());
        if (i > 0) {
            EXPECT_LT(listed[i - 1]["frame"].get<long>(), listed[i]["frame"].get<long>());
        }
    }
    for (long n = 2; n < 2 + 300; ++n) {
        double cost = 9000 + static_cast<double>(n % 7) * 1000 + static_cast<double>(n);
        bool kept = false;
        for (const auto& s : listed)
            kept = kept || s["frame"].get<long>() == n;
        if (!kept) {
            EXPECT_LE(cost, fastestListed) << "frame " << n << " left out but slower";
        }
    }
}

// What the C library allocates for the game (fonts, pictures, sound) counts as much as new.
TEST(FrameProfileTest, AllocationsOfTheCLibraryCountAsWellAsOperatorNew) {
    ASSERT_TRUE(AllocationCounter::countsEveryAllocation());
    // Kept where the compiler cannot see them, so it cannot leave the allocations out.
    static void* volatile kept;
    static int* volatile number;
    EXPECT_EQ(countAllocations([] {
                  kept = std::malloc(64);
                  kept = std::realloc(kept, 4096);
                  std::free(kept);
                  kept = std::calloc(3, 8);
                  std::free(kept);
              }),
              3);
    EXPECT_EQ(countAllocations([] {
                  number = new int(7);
                  delete number;
              }),
              1);
}

// Sound and video decoding is opened on first use: a headless run plays its sounds through the
// silent engine and never loads the libraries.
TEST(FrameProfileTest, AHeadlessRunNeverLoadsTheMediaLibraries) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.startScreen("wave:1-1"));
    driver.step(300);
    ASSERT_FALSE(driver.sounds().empty());
    EXPECT_FALSE(engine::MediaLibraries::areOpen());
    std::ifstream maps("/proc/self/maps");
    std::string text((std::istreambuf_iterator<char>(maps)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("libavformat"), std::string::npos);
    EXPECT_EQ(text.find("libavcodec"), std::string::npos);
}

} // namespace
