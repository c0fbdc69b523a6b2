// The radial countdown of reloads and ally cooldowns: counting, pausing, firing once, and
// leaving when the player's character dies.
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"
#include "support/TestSheet.h"

#include "framework/GameObject.h"
#include "pickups/CooldownBar.h"
#include "state/GameState.h"

#include "engine/ProgressTimer.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

namespace {

// Hangs a countdown bar on a character in a small test level and steps the game frame by frame, 60
// to the second, to see when the bar counts, fires and leaves. addBar() gives the bar its time and
// callback, attaches it and finishes its construction, but counting waits for start(). The
// callback adds to calls, which is how the tests see whether and how often it fired. A bar that
// has fired is freed, so afterwards the tests ask the scene for one instead of using their
// pointer.
class CooldownBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Forget sheets earlier tests found missing, so this one's is read.
        engine::SpriteFrameCache::destroyInstance();
        // The two pictures have to be on disk before the level runs, since the bar is built from
        // them. Their 16 by 16 size is what getSize() is compared with later.
        ASSERT_TRUE(TestSheet::write(driver.saveDir() + "/sheets", "sprite_ingame",
                                     {{"cooldownBackground", 1, 16, 16}, {"cooldown", 1, 16, 16}}));
        driver.runTestLevel(
            [this](TestLevel& level) { character = level.add(GameObject::create(), 45, 50); });
        state = GameState::getInstance();
    }
    void TearDown() override { engine::SpriteFrameCache::destroyInstance(); }

    // A bar over the test character, in the callers' order.
    CooldownBar* addBar(float seconds) {
        CooldownBar* bar = CooldownBar::create();
        bar->setTime(seconds);
        bar->setCallback([this] { ++calls; });
        character->addChild(bar, 6000);
        // Comes last, once the bar has its time and its parent.
        bar->postConstruct();
        return bar;
    }

    engine::ProgressTimer* pie() const { return driver.find<engine::ProgressTimer>(); }
    bool barShown() const { return driver.find<CooldownBar>() != nullptr; }

    HeadlessDriver driver;
    GameState* state = nullptr;
    GameObject* character = nullptr;
    int calls = 0;
};

} // namespace

TEST_F(CooldownBarTest, ShowsAFullMirroredPieOverItsDisc) {
    CooldownBar* bar = addBar(1);
    ASSERT_NE(pie(), nullptr);
    EXPECT_FLOAT_EQ(pie()->getPercentage(), 100);
    EXPECT_FLOAT_EQ(pie()->getScaleX(), -1);
    EXPECT_EQ(pie()->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(pie()->getLocalZOrder(), 1);
    EXPECT_EQ(bar->getSize(), engine::Size(16, 16));
}

TEST_F(CooldownBarTest, CountsDownAndCallsBackOnceWhenTheTimeIsUp) {
    CooldownBar* bar = addBar(1);
    driver.step(10);
    // Nothing counts before the bar is started.
    EXPECT_FLOAT_EQ(bar->getRemainingTime(), 1);
    bar->start();
    driver.step(30);
    // 30 frames are half a second, half of the bar's one second.
    EXPECT_NEAR(pie()->getPercentage(), 50, 0.01);
    // The bar is gone (and freed) with the frame on which it fires.
    float left = 0;
    for (int frames = 0; calls == 0; ++frames) {
        ASSERT_TRUE(barShown());
        ASSERT_LT(frames, 60);
        // Read before the step, because the bar may no longer exist after it. The limit of 60
        // frames keeps the loop from running forever if the bar never fires.
        left = bar->getRemainingTime();
        driver.step();
    }
    // It fired on the first frame whose time took the rest to 0 or below.
    EXPECT_GT(left, 0);
    // The last reading is at most one frame's time; the small extra allows for float rounding.
    EXPECT_LE(left, 1.0f / 60 + 1e-5f);
    EXPECT_FALSE(barShown());
    driver.step(60);
    EXPECT_EQ(calls, 1);
}

TEST_F(CooldownBarTest, FreezesDuringAPauseButNotDuringAPowerupShow) {
    CooldownBar* bar = addBar(2);
    bar->start();
    driver.step(30);
    state->paused = true;
    driver.step(60);
    // Only the 30 frames before the pause counted: 2 - 0.5 = 1.5.
    EXPECT_NEAR(bar->getRemainingTime(), 1.5f, 1e-4);
    // The game is still paused, yet the bar runs again while a powerup plays, and 60 frames take
    // it from 1.5 to 0.5.
    state->powerupPlaying = true;
    driver.step(60);
    EXPECT_NEAR(bar->getRemainingTime(), 0.5f, 1e-4);
    // Half a second is 30 frames; one more covers rounding.
    driver.step(31);
    EXPECT_EQ(calls, 1);
}

TEST_F(CooldownBarTest, LeavesWithoutCallingBackWhenThePlayerDies) {
    CooldownBar* bar = addBar(1);
    bar->start();
    driver.step(10);
    state->playerHealth = 0;
    driver.step();
    EXPECT_FALSE(barShown());
    // Health comes back and two seconds pass, longer than the whole countdown, to show that the
    // bar is gone for good and not just waiting.
    state->playerHealth = 100;
    driver.step(120);
    EXPECT_EQ(calls, 0);
}

TEST_F(CooldownBarTest, PauseKeepsTheRemainingTimeAndResetStartsOver) {
    CooldownBar* bar = addBar(1);
    bar->start();
    driver.step(30);
    bar->pause();
    driver.step(60);
    EXPECT_NEAR(bar->getRemainingTime(), 0.5f, 1e-4);
    // start() after pause() goes on from the 0.5 left, and 15 frames bring it to 0.25.
    bar->start();
    driver.step(15);
    EXPECT_NEAR(bar->getRemainingTime(), 0.25f, 1e-4);
    bar->reset();
    EXPECT_FLOAT_EQ(bar->getRemainingTime(), 1);
    // reset() puts the full second back without stopping the bar, so no start() is needed: after
    // 50 frames it has not fired, after 61 it has.
    driver.step(50);
    EXPECT_EQ(calls, 0);
    driver.step(11);
    EXPECT_EQ(calls, 1);
}

TEST_F(CooldownBarTest, ACallbackMayTakeTheCharacterAway) {
    CooldownBar* bar = addBar(0.5f);
    // Replaces the callback from addBar(). The bar is a child of the character, so it is taken out
    // of the scene while its own callback is still running.
    bar->setCallback([this] {
        ++calls;
        character->removeFromParent();
    });
    bar->start();
    driver.step(40);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(barShown());
}

TEST_F(CooldownBarTest, ABarRemovedWithItsCharacterNeverCallsBack) {
    CooldownBar* bar = addBar(0.5f);
    bar->start();
    driver.step(10);
    character->removeFromParent();
    // With the 10 frames before, this is well past the half second at which the bar would have
    // fired.
    driver.step(60);
    EXPECT_EQ(calls, 0);
}
