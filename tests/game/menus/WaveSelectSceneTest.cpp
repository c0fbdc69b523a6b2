// The wave sheet: swiped or paged between the waves of a zone; go only for a wave reached.
#include "MenuTestHelpers.h"

#include "harness/RunReport.h"

#include "menus/MapMenuScene.h"
#include "menus/WaveSelectScene.h"
#include "menus/WaveSelector.h"
#include "state/GameState.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

// Plays the wave sheet with swipes, arrows and the go and back buttons. A test opens one zone with
// its first wave unlocked, pages, waits for the sheet to come to rest, and then reads the selected
// wave, which WaveSelector holds statically. The sheet is reached through the running screen, so
// it can be asked only while wave select is showing.
class WaveSelectSceneTest : public MenuFixture {
protected:
    // The state is filled in before the screen starts. Only wave 0 is unlocked here, so paging on
    // reaches a locked wave unless the test unlocks more. A failed ASSERT leaves this helper, not
    // the calling test.
    void open(int zone) {
        state->currentZone = zone;
        state->levelUnlocked[zone] = true;
        state->levelWaveUnlocked[zone][0] = true;
        ASSERT_TRUE(driver.startScreen("waves"));
        driver.step();
    }

    WaveSelectScene* screen() const { return runningScreen<WaveSelectScene>(driver); }
    WaveSelector* sheet() const { return screen()->getWaveSelector(); }

    // A finger put down mid-screen and moved `dx` sideways, then lifted; returns whether the
    // sheet left the screen on the left and came back in from the right.
    bool swipe(float dx) {
        driver.press(160, 100);
        // The move is split over two frames: a dx of -60 goes from 160 to 130, then to 100.
        driver.drag(160 + dx / 2, 100);
        driver.step();
        driver.drag(160 + dx, 100);
        driver.step();
        driver.release(160 + dx, 100);
        bool wrapped = false;
        // All 120 frames run even after a wrap, so the sheet has time to settle before the caller
        // checks its position. The position is sampled every frame because the sheet is that far
        // right only in passing.
        for (int i = 0; i < 120; ++i) {
            driver.step();
            if (sheet()->getPositionX() >= 320) wrapped = true;
        }
        return wrapped;
    }
};

TEST_F(WaveSelectSceneTest, SwipesPageOnlyWhenLongEnoughToLeave) {
    struct Case {
        float dx;
        int wave;
        bool wrapped;
    };
    // 20 springs back; 40 passes the threshold but lies within one slide step of rest; 60 pages.
    for (Case c : {Case{-20, 0, false}, Case{-40, 0, false}, Case{-60, 1, true}}) {
        open(0);
        EXPECT_EQ(swipe(c.dx), c.wrapped) << c.dx;
        EXPECT_EQ(WaveSelector::getSelectedWave(), c.wave) << c.dx;
        EXPECT_EQ(sheet()->getPosition(), sheet()->getRestPosition()) << c.dx;
        EXPECT_EQ(sheet()->getState(), WaveSelector::STATE_NORMAL) << c.dx;
    }
}

TEST_F(WaveSelectSceneTest, TheFinalZoneHasOneWaveAndNowhereToPage) {
    open(4);
    EXPECT_EQ(sheet()->getRightArrow()->getState(), Button::STATE_DISABLED);
    EXPECT_EQ(sheet()->getLeftArrow()->getState(), Button::STATE_DISABLED);
    // Longer than the 60 that pages in another zone, so only the lack of a second wave can hold
    // the sheet.
    swipe(-80);
    EXPECT_EQ(WaveSelector::getSelectedWave(), 0);
    swipe(80);
    EXPECT_EQ(WaveSelector::getSelectedWave(), 0);
    EXPECT_EQ(sheet()->getPosition(), sheet()->getRestPosition());
}

TEST_F(WaveSelectSceneTest, TheArrowsPageAndALockedWaveIsGreyWithGoClosed) {
    open(1);
    EXPECT_FALSE(sheet()->isPadlockShown());
    EXPECT_EQ(screen()->getGoButton()->getState(), Button::STATE_UP);
    EXPECT_EQ(sheet()->getLeftArrow()->getState(), Button::STATE_DISABLED);

    tapButton(driver, sheet()->getRightArrow());
    driver.stepSeconds(2);
    EXPECT_EQ(WaveSelector::getSelectedWave(), 1);
    EXPECT_TRUE(sheet()->isPadlockShown());
    // Half of 255 darkens the preview to grey; 255 is its full colour.
    EXPECT_EQ(sheet()->getPreview()->getColor().r, 128);
    EXPECT_EQ(screen()->getGoButton()->getState(), Button::STATE_DISABLED);
    tapButton(driver, screen()->getGoButton());
    driver.step(2);
    // Still finding this screen shows that the disabled button started nothing, and the sheet()
    // calls below need it.
    ASSERT_NE(screen(), nullptr) << "a locked wave does not start";

    tapButton(driver, sheet()->getLeftArrow());
    driver.stepSeconds(2);
    EXPECT_EQ(WaveSelector::getSelectedWave(), 0);
    EXPECT_EQ(sheet()->getPreview()->getColor().r, 255);
}

TEST_F(WaveSelectSceneTest, GoStartsTheWaveShown) {
    open(0);
    // Unlocked after the screen has opened, so paging has to pick up the change.
    state->levelWaveUnlocked[0][1] = true;
    tapButton(driver, sheet()->getRightArrow());
    driver.stepSeconds(2);
    tapButton(driver, screen()->getGoButton());
    driver.step(2);
    // The state counts from 0 and the scene name from 1: zone 0, wave 1 is Zone1Wave2Scene.
    EXPECT_EQ(RunReport::runningScreenName(), "Zone1Wave2Scene");
    EXPECT_EQ(state->currentWave, 1);
}

TEST_F(WaveSelectSceneTest, BackReturnsToTheMap) {
    open(0);
    tapButton(driver, screen()->getBackButton());
    driver.step(2);
    EXPECT_NE(runningScreen<MapMenuScene>(driver), nullptr);
}

} // namespace
