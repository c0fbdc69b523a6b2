// The back key holds a wave and carries on; the background dims the frame and says how to return.
#include "support/HeadlessDriver.h"

#include "framework/GameSprite.h"
#include "harness/RunReport.h"
#include "hud/PauseOverlay.h"
#include "level/EnemySpawner.h"
#include "level/Level.h"
#include "menus/Button.h"
#include "menus/KMenu.h"
#include "state/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays a headless wave or survival run, then holds and releases it with the back key, the
// overlay's buttons and the move to the background. Whether the world moves is judged by the
// distance the spawner reports, read before and after stepping frames, with -1 meaning that no
// spawner was found. The tests on a career wave share a fixture that has already played 180
// frames, while the survival and menu tests start drivers of their own. Button centres are worked
// out as world points, so the tests can tap where the buttons stand.
float distance(const HeadlessDriver& driver) {
    EnemySpawner* spawner = driver.find<EnemySpawner>();
    return spawner != nullptr ? spawner->getDistanceTravelled() : -1;
}

PauseOverlay* overlay(const HeadlessDriver& driver) {
    return driver.find<PauseOverlay>();
}

// The collision box is taken to be in the button's own space, so its middle is found there first
// and then converted. A box at (-20, -10) sized 40 by 20 has its middle at (0, 0), which becomes
// the button's own place in the world.
engine::Vec2 centreOf(const Button* button) {
    engine::Rect box = button->getGameSprite()->getCollisionBox();
    return button->convertToWorldSpace(
        {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
}

// The pause's buttons in the order they stand: resume, then the map.
std::vector<Button*> pauseButtons(const HeadlessDriver& driver) {
    std::vector<Button*> found;
    // Tests index the result, so the order of the overlay's children matters; children that are
    // not buttons are passed over. The overlay must exist, as it is used here without a check.
    for (engine::Node* child : overlay(driver)->getChildren())
        if (auto* button = dynamic_cast<Button*>(child)) found.push_back(button);
    return found;
}

class PausedWave : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test's body, so the bodies can use the overlay
        // without checking it again.
        ASSERT_TRUE(driver.startScreen("wave:1-1"));
        driver.step(180);
        ASSERT_NE(overlay(driver), nullptr);
        ASSERT_FALSE(overlay(driver)->isVisible());
        // Being above zero rules out both a wave that has not moved and the -1 of a missing
        // spawner.
        ASSERT_GT(distance(driver), 0);
    }
    HeadlessDriver driver;
};

TEST_F(PausedWave, BackHoldsTheWorldAndBackAgainCarriesOn) {
    Level::getRunningLevel()->onBackPressed();
    // Read after the key press and before any frame runs, so the exact comparison below catches
    // even the smallest movement in the 120 frames.
    float held = distance(driver);
    driver.step(120);
    EXPECT_EQ(distance(driver), held);
    EXPECT_TRUE(GameState::getInstance()->paused);
    EXPECT_TRUE(overlay(driver)->isVisible());

    Level::getRunningLevel()->onBackPressed();
    driver.step(60);
    EXPECT_GT(distance(driver), held);
    EXPECT_FALSE(GameState::getInstance()->paused);
    EXPECT_FALSE(overlay(driver)->isVisible());
}

TEST_F(PausedWave, ItsButtonsResumeOrLeaveForTheMapAndAreDeadWhileHidden) {
    std::vector<Button*> buttons = pauseButtons(driver);
    ASSERT_EQ(buttons.size(), 2u);
    // Both centres are worked out while the overlay is hidden and used again once it shows, so the
    // buttons have to stand in the same place either way.
    engine::Vec2 resume = centreOf(buttons[0]);
    engine::Vec2 map = centreOf(buttons[1]);
    // Where the hidden buttons are, taps must not pause, resume or leave anything.
    driver.tap(resume.x, resume.y);
    driver.tap(map.x, map.y);
    driver.step(2);
    EXPECT_FALSE(GameState::getInstance()->paused);
    EXPECT_EQ(RunReport::runningScreenName(), "Zone1Wave1Scene");

    Level::getRunningLevel()->onBackPressed();
    float held = distance(driver);
    driver.tap(resume.x, resume.y);
    driver.step(30);
    EXPECT_FALSE(GameState::getInstance()->paused);
    EXPECT_GT(distance(driver), held);

    // The resume button has just hidden the overlay, so it is brought up again. Leaving comes last
    // because it replaces the wave that the earlier checks need.
    Level::getRunningLevel()->onBackPressed();
    driver.tap(map.x, map.y);
    driver.step(2);
    EXPECT_EQ(RunReport::runningScreenName(), "MapMenuScene");
}

TEST_F(PausedWave, TheBackgroundDimsTheFrameAndAPlayersPauseOutlastsIt) {
    Level* level = Level::getRunningLevel();
    // No frame is stepped between these calls and their checks: the overlay has to change within
    // the call itself.
    level->setInBackground(true);
    EXPECT_TRUE(overlay(driver)->isVisible());
    level->setInBackground(false);
    EXPECT_FALSE(overlay(driver)->isVisible());

    level->onBackPressed();
    // The player's pause comes first, so the trip to the background and back must leave both the
    // overlay and the pause as they were.
    level->setInBackground(true);
    level->setInBackground(false);
    EXPECT_TRUE(overlay(driver)->isVisible());
    EXPECT_TRUE(GameState::getInstance()->paused);
}

TEST_F(PausedWave, BackDoesNothingWhileTheGameHoldsTheWorld) {
    // As the death screen and the tally do.
    GameState::getInstance()->paused = true;
    Level::getRunningLevel()->onBackPressed();
    EXPECT_FALSE(overlay(driver)->isVisible());
    // Clearing the flag and running a frame shows that the refused press did not leave a pause
    // waiting to take hold later.
    GameState::getInstance()->paused = false;
    driver.step(1);
    EXPECT_FALSE(GameState::getInstance()->paused);
}

// A survival run pauses as a wave does; its way out is where the death screen's back leads, and
// a cameo run gives the borrowed weapon back on the way.
TEST(PausedSurvivalRun, HoldsTheRunAndLeavesWhereTheDeathScreensBackLeads) {
    struct Case {
        const char* start;
        const char* leadsTo;
    };
    for (const Case& c :
         {Case{"survival:easy", "SurvivalScene"}, Case{"cameo:fizzlebop", "OptionsScene"}}) {
        SCOPED_TRACE(c.start);
        // A new driver for each case keeps the cameo run from starting in what the survival run
        // left behind.
        HeadlessDriver driver;
        ASSERT_TRUE(driver.startScreen(c.start));
        driver.step(180);
        Level::getRunningLevel()->onBackPressed();
        float held = distance(driver);
        driver.step(120);
        EXPECT_EQ(distance(driver), held);
        ASSERT_TRUE(overlay(driver)->isVisible());

        std::vector<Button*> buttons = pauseButtons(driver);
        ASSERT_EQ(buttons.size(), 2u);
        engine::Vec2 leave = centreOf(buttons[1]);
        driver.tap(leave.x, leave.y);
        driver.step(2);
        EXPECT_EQ(RunReport::runningScreenName(), c.leadsTo);
        EXPECT_FALSE(GameState::getInstance()->cameoModeActive);
        // Making one side a std::string compares the text rather than two pointers. Leaving the
        // cameo run must give mode 0, and leaving the easy survival run mode 1.
        EXPECT_EQ(GameState::getInstance()->gameMode,
                  c.leadsTo == std::string("OptionsScene") ? 0 : 1);
    }
}

} // namespace

namespace {

// Esc on a menu is its back button: the screen it leads to is the one a tap on that button gives.
// Returns the screen before and after.
std::pair<std::string, std::string> screensAround(const std::string& start, bool useKey) {
    HeadlessDriver driver;
    if (!driver.startScreen(start)) return {"not started", ""};
    driver.step(30);
    std::string before = RunReport::runningScreenName();
    // The cast gives null when the running screen is not a KMenu, and that is reported the same
    // way as a menu without a back button.
    auto* menu = dynamic_cast<KMenu*>(Level::getRunningLevel());
    Button* back = menu != nullptr ? menu->getBackButton() : nullptr;
    if (back == nullptr) return {before, "no back button"};
    if (useKey) {
        menu->onBackPressed();
    } else {
        engine::Vec2 centre = centreOf(back);
        driver.tap(centre.x, centre.y, 1);
    }
    driver.step(3);
    return {before, RunReport::runningScreenName()};
}

TEST(BackKeyOnMenus, IsTheScreensBackButton) {
    for (const char* start : {"hub", "map", "waves"}) {
        SCOPED_TRACE(start);
        auto tapped = screensAround(start, false);
        EXPECT_NE(tapped.second, "no back button");
        // Without this, a tap and a key press that both did nothing would give equal pairs and
        // pass the comparison below.
        EXPECT_NE(tapped.second, tapped.first);
        EXPECT_EQ(screensAround(start, true), tapped);
    }
}

} // namespace
