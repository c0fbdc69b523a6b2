// The file the desktop window's size, position and fullscreen state are kept in between runs.
#include "MediaFixtures.h"

#include "engine/backend/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using engine::WindowPlacement;

// Drives saving and loading of the window placement against real files in a fixture folder,
// capturing stderr around the calls. A placement must survive the round trip, and a missing file
// quietly gives the default one. Unusable content also gives the default, but with a single line
// on stderr.
TEST(WindowPlacementTest, WhatIsSavedLoadsBackAndAMissingFileIsNoPlacement) {
    MediaFixtures files;
    std::string path = files.path("config/purrzap/window.json");
    testing::internal::CaptureStderr();
    EXPECT_EQ(WindowPlacement::load(path), WindowPlacement{});

    WindowPlacement placement;
    placement.x = -40;
    placement.y = 30;
    placement.width = 960;
    placement.height = 540;
    placement.fullscreen = true;
    ASSERT_TRUE(placement.save(path));
    EXPECT_EQ(WindowPlacement::load(path), placement);
    EXPECT_FALSE(std::filesystem::exists(path + ".new"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(WindowPlacementTest, ABrokenFileIsOneLineNamingItAndNoPlacement) {
    // 99999999999 does not fit a 32-bit int, and 960.5 is a number but not a whole one.
    const char* broken[] = {
        "",
        "not json",
        "[1, 2]",
        R"({"x": "left", "y": 3})",
        R"({"width": 0, "height": 540})",
        R"({"width": 99999999999, "height": 540})",
        R"({"width": 960.5, "height": 540})",
        R"({"fullscreen": "yes"})",
    };
    MediaFixtures files;
    std::string path = files.path("window.json");
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // load reads it.
        std::ofstream(path, std::ios::trunc) << text;
        testing::internal::CaptureStderr();
        // One bad field drops the whole placement: the valid y of 3 beside "left" must not come
        // through.
        EXPECT_EQ(WindowPlacement::load(path), WindowPlacement{});
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
    // A folder where the file should be, too.
    std::filesystem::remove(path);
    // The regular file had to go first, since a directory cannot be created over it.
    std::filesystem::create_directory(path);
    testing::internal::CaptureStderr();
    EXPECT_EQ(WindowPlacement::load(path), WindowPlacement{});
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

} // namespace
