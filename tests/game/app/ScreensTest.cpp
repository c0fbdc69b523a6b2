// Every screen --help offers can be started, and the game opens on the title.
#include "support/GameProcess.h"
#include "support/HeadlessDriver.h"

#include "app/Screens.h"
#include "harness/RunReport.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

TEST(ScreensTest, EveryScreenOfferedCanBeStarted) {
    std::stringstream list(Screens::names());
    std::string name;
    int started = 0;
    while (std::getline(list, name, ',')) {
        // Splitting at the comma leaves the space that follows it at the front of the next name.
        if (name.front() == ' ') name.erase(0, 1);
        // This entry is a form to fill in, not a screen, so a real wave takes its place.
        if (name == "wave:Z-W") name = "wave:2-3";
        // A new driver for each name, so no screen is reached by switching from the one before.
        HeadlessDriver driver;
        ASSERT_TRUE(driver.startScreen(name)) << name;
        driver.step(3);
        EXPECT_FALSE(RunReport::runningScreenName().empty()) << name;
        ++started;
    }
    // Guards against a short or empty list, with which the loop would prove little or nothing.
    EXPECT_GE(started, 3);
}

TEST(ScreensTest, WithoutAStartScreenTheGameOpensOnTheTitle) {
    // Error output is dropped because all that is captured gets parsed as JSON.
    std::string command = std::string(PURRZAP_BINARY) +
                          " --headless --frames 2 --strict-assets --report - --save-dir "
                          "/tmp/purrzap-screens-test 2>/dev/null";
    GameProcess::Outcome run = GameProcess::shell(command);
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(nlohmann::json::parse(run.out)["screen"], "ModeSelectScene");
}

} // namespace
