// Every screen --help offers can be started, and the game opens on the title.
#include "support/HeadlessDriver.h"

#include "app/Screens.h"
#include "harness/RunReport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

TEST(ScreensTest, EveryScreenOfferedCanBeStarted) {
    std::stringstream list(Screens::names());
    std::string name;
    int started = 0;
    while (std::getline(list, name, ',')) {
        if (name.front() == ' ') name.erase(0, 1);
        if (name == "wave:Z-W") name = "wave:2-3";
        HeadlessDriver driver;
        ASSERT_TRUE(driver.startScreen(name)) << name;
        driver.step(3);
        EXPECT_FALSE(RunReport::runningScreenName().empty()) << name;
        ++started;
    }
    EXPECT_GE(started, 3);
}

TEST(ScreensTest, WithoutAStartScreenTheGameOpensOnTheTitle) {
    std::string command = std::string(PURRZAP_BINARY) +
                          " --headless --frames 2 --strict-assets --report - --save-dir "
                          "/tmp/purrzap-screens-test 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        out += buffer.data();
    ASSERT_EQ(pclose(pipe), 0) << out;
    EXPECT_EQ(nlohmann::json::parse(out)["screen"], "ModeSelectScene");
}

} // namespace
