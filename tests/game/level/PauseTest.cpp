// The back key holds a wave and carries on; the background dims the frame and says how to return.
#include "support/HeadlessDriver.h"

#include "hud/PauseOverlay.h"
#include "level/EnemySpawner.h"
#include "level/Level.h"
#include "state/GameState.h"

#include <gtest/gtest.h>

namespace {

float distance(const HeadlessDriver& driver) {
    EnemySpawner* spawner = driver.find<EnemySpawner>();
    return spawner != nullptr ? spawner->getDistanceTravelled() : -1;
}

PauseOverlay* overlay(const HeadlessDriver& driver) {
    return driver.find<PauseOverlay>();
}

class PausedWave : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(driver.startScreen("wave:1-1"));
        driver.step(180);
        ASSERT_NE(overlay(driver), nullptr);
        ASSERT_FALSE(overlay(driver)->isVisible());
        ASSERT_GT(distance(driver), 0);
    }
    HeadlessDriver driver;
};

TEST_F(PausedWave, BackHoldsTheWorldAndBackAgainCarriesOn) {
    Level::getRunningLevel()->onBackPressed();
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

TEST_F(PausedWave, TheResumeButtonCarriesOnAndIsDeadWhileHidden) {
    // Where the hidden button would be, a tap must not pause or resume anything.
    driver.tap(160, 60);
    EXPECT_FALSE(GameState::getInstance()->paused);

    Level::getRunningLevel()->onBackPressed();
    float held = distance(driver);
    // The resume button, under "Paused" in the middle of the screen.
    driver.tap(160, 60);
    driver.step(30);
    EXPECT_FALSE(GameState::getInstance()->paused);
    EXPECT_GT(distance(driver), held);
}

TEST_F(PausedWave, TheBackgroundDimsTheFrameAndAPlayersPauseOutlastsIt) {
    Level* level = Level::getRunningLevel();
    level->setInBackground(true);
    EXPECT_TRUE(overlay(driver)->isVisible());
    level->setInBackground(false);
    EXPECT_FALSE(overlay(driver)->isVisible());

    level->onBackPressed();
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
    GameState::getInstance()->paused = false;
    driver.step(1);
    EXPECT_FALSE(GameState::getInstance()->paused);
}

} // namespace
