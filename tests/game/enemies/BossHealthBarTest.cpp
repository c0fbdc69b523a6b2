// The boss bar over a boss fight, the rate limits of the bosses' voices, and the boss in the run
// report.
#include "EnemyFixture.h"

#include "enemies/BossDialogueManager.h"
#include "enemies/BossHealthBar.h"
#include "framework/VisualConstants.h"
#include "harness/RunReport.h"

#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace {

// The first two tests add no boss: they write bossActive, bossHealth and bossMaxHealth into the
// state by hand and step the driver, so the bar is tested on what it reads from there and on its
// static colour.
class BossHealthBarTest : public EnemyTest {
protected:
    // The position given here is the bar's resting place. It is set before postConstruct because
    // the bar then waits at least 160 to the right of it and slides back to exactly this x.
    BossHealthBar* addBar() {
        BossHealthBar* bar = BossHealthBar::create();
        bar->setPosition(VisualConstants::gameWidth, 180);
        level->addChild(bar, 5000);
        bar->postConstruct();
        return bar;
    }

    bool showsFrame(BossHealthBar* bar, const char* frame) const {
        return bar->getFill()->getSpriteFrame() ==
               engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame);
    }
};

TEST_F(BossHealthBarTest, WaitsOffScreenSlidesInWithTheBossShowsItsHealthAndSlidesOut) {
    start();
    state->bossMaxHealth = 24000;
    state->bossHealth = 24000;
    BossHealthBar* bar = addBar();
    float hidden = bar->getPositionX();
    EXPECT_GE(hidden, VisualConstants::gameWidth + 160);
    driver.step(30);
    EXPECT_EQ(bar->getPositionX(), hidden);

    state->bossActive = true;
    driver.step();
    // The bar moves 3 a step, so the way in of at least 160 takes 54 steps or more; the 100 steps
    // that follow cover it and show that the bar stops at its place instead of running past.
    EXPECT_FLOAT_EQ(bar->getPositionX(), hidden - 3);
    driver.step(100);
    EXPECT_FLOAT_EQ(bar->getPositionX(), VisualConstants::gameWidth);
    EXPECT_FLOAT_EQ(bar->getShownFillWidth(), 165);

    state->bossHealth = 6000;
    driver.step();
    // 6000 of 24000 is a quarter, so 165 becomes 41.25. The width is applied as the fill's
    // horizontal scale, which is why both are checked.
    EXPECT_FLOAT_EQ(bar->getShownFillWidth(), 165 / 4.0f);
    EXPECT_FLOAT_EQ(bar->getFill()->getScaleX(), 165 / 4.0f);
    // The last hit can take health below zero. The fill is then hidden, as a negative width would
    // give a negative scale.
    state->bossHealth = -300;
    driver.step();
    EXPECT_FALSE(bar->getFill()->isVisible());

    state->bossActive = false;
    driver.step(100);
    EXPECT_EQ(bar->getPositionX(), hidden);
}

TEST_F(BossHealthBarTest, ANewStageFillsTheBarAtOnceInItsColourAndTheNextLevelStartsGreen) {
    start();
    state->bossActive = true;
    state->bossMaxHealth = 50000;
    state->bossHealth = 0;
    BossHealthBar* bar = addBar();
    driver.step();
    EXPECT_TRUE(showsFrame(bar, "hpBarFill1"));

    // Health and maximum change together. Measured against the old maximum of 50000, 75000 would
    // give a fill of 247.5 on a bar of 165.
    state->bossMaxHealth = state->bossHealth = 75000;
    BossHealthBar::setColor(BossHealthBar::COLOR_YELLOW);
    driver.step();
    EXPECT_FLOAT_EQ(bar->getShownFillWidth(), 165);
    EXPECT_TRUE(showsFrame(bar, "hpBarFillYellow1"));
    // Never wider than the bar, not even for a frame.
    EXPECT_FLOAT_EQ(bar->getFill()->getScaleX(), 165);

    BossHealthBar::setColor(BossHealthBar::COLOR_RED);
    driver.step();
    EXPECT_TRUE(showsFrame(bar, "hpBarFillRed1"));

    // The colour belongs to the class and outlives a single bar, so a new start has to put it back
    // to green before the next bar is made.
    start();
    EXPECT_EQ(BossHealthBar::getColor(), BossHealthBar::COLOR_GREEN);
    EXPECT_TRUE(showsFrame(addBar(), "hpBarFill1"));
}

TEST_F(BossHealthBarTest, VoiceLinesPlayAtMostTwicePerSecondAndWeaponSoundsThreeTimes) {
    start();
    // Whatever an earlier fight played is long past.
    driver.stepSeconds(1);
    driver.clearSounds();
    static const std::string line = "dialogue_boss1_hurt1.m4a";
    static const std::string weapon = "gun_laserRifle_fire.m4a";
    BossDialogueManager* voices = BossDialogueManager::getInstance();
    // Both sounds are asked for on each of the 60 frames of one second, so the counts come from
    // the rate limits alone.
    for (int frame = 0; frame < 60; ++frame) {
        voices->playDialogue(&line);
        voices->playWeapon(&weapon);
        // A null line is asked for as well and must not change how often the real one plays.
        voices->playDialogue(nullptr);
        driver.step();
    }
    // At 0, 0.5 s (and, with frame rounding, not again before 1 s).
    EXPECT_EQ(soundsNamed(line), 2);
    // At 0, 0.3 and 0.6 (and 0.9) s.
    EXPECT_GE(soundsNamed(weapon), 3);
    EXPECT_LE(soundsNamed(weapon), 4);
}

TEST_F(BossHealthBarTest, TheReportSpeaksOfTheBossOnlyWhereThereIsABossBar) {
    // Zone 2 wave 4 has a bar and no boss: it stays off screen.
    ASSERT_TRUE(driver.startScreen("wave:2-4"));
    driver.step(5);
    nlohmann::ordered_json report = RunReport::build(driver.frame());
    ASSERT_TRUE(report.contains("boss"));
    EXPECT_EQ(report["boss"]["active"], false);
    EXPECT_EQ(report["boss"]["health"], 0);
    // Without a boss the maximum is 1, not 0, so health divided by maximum stays defined.
    EXPECT_EQ(report["boss"]["maxHealth"], 1);
    BossHealthBar* bar = driver.find<BossHealthBar>();
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(bar->getPositionX(), VisualConstants::gameWidth + 160);

    // This wave has no bar, and the report then leaves the whole boss entry out instead of giving
    // zeros.
    ASSERT_TRUE(driver.startScreen("wave:1-1"));
    driver.step(5);
    EXPECT_FALSE(RunReport::build(driver.frame()).contains("boss"));
}

} // namespace
