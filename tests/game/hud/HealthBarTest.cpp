/*
 * Drives a health bar on a bare level and checks what it makes of the shared game state: fill
 * width, slide position, reserve label and the clip display it carries. The tests write health,
 * ammunition or the wave flag straight into the state, let the driver run, then read the bar's
 * getters. A change made once the bar is up is followed by a step before anything is read, because
 * the bar picks it up in the next frame. A second, parameterised fixture repeats the corner
 * placement at two frame sizes.
 */
#include "HudFixture.h"

#include "hud/ClipDisplay.h"

#include "engine/Label.h"

namespace {

class HealthBarTest : public HudTest {
protected:
    // The bar is built inside the level callback and then given one frame, so the caller gets a
    // bar already updated once. Ammunition has to be armed before this call for that first frame
    // to see it.
    HealthBar* start() {
        HealthBar* made = nullptr;
        driver.runTestLevel([&](TestLevel& level) { made = addHealthBar(level); });
        driver.step();
        return made;
    }
    // Also the distance the bar moves left of the screen edge when it is hidden.
    float barWidth() const { return bar->getGameSprite()->getBoundingBox().size.width; }

    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, FillWidthFollowsHealthAndDropsInOneFrame) {
    bar = start();
    struct Case {
        int health;
        float width;
        bool visible;
    };
    // Falling health only: each row lands in the very next frame.
    const Case cases[] = {{100, 129.0f, true},
                          {60, 77.4f, true},
                          {50, 64.5f, true},
                          {1, 1.29f, true},
                          {0, 0.0f, false}};
    // The rows share one bar and run in order, so no health may be above the one before it: a rise
    // eases in over several frames and the shown width would lag behind the target.
    for (const Case& c : cases) {
        // The full width is 129, so health 60 gives 0.6 * 129 = 77.4 and health 1 gives 1.29.
        state->playerHealth = c.health;
        driver.step();
        EXPECT_FLOAT_EQ(bar->getTargetFillWidth(), c.width) << c.health;
        EXPECT_FLOAT_EQ(bar->getShownFillWidth(), c.width) << c.health;
        EXPECT_EQ(bar->getFill()->isVisible(), c.visible) << c.health;
        // At zero the fill is hidden, so its scale and frame are left unchecked.
        if (c.visible) {
            EXPECT_FLOAT_EQ(bar->getFill()->getScaleX(), c.width) << c.health;
            // No colour thresholds on the player's bar: the same fill at 1 as at 100.
            EXPECT_TRUE(shows(bar->getFill(), "hpBarFill1")) << c.health;
        }
    }
}

TEST_F(HealthBarTest, FillSitsAtItsOffsetAboveTheBarArt) {
    bar = start();
    // The offset counts from the bar's origin, which the fixture puts at the top-left corner of
    // the art. With the anchor at (0, 0) the fill's left edge stays put and a wider fill grows to
    // the right only.
    EXPECT_EQ(bar->getFill()->getPosition(), engine::Vec2(2, -9));
    EXPECT_EQ(bar->getFill()->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_GT(bar->getFill()->getLocalZOrder(), bar->getGameSprite()->getLocalZOrder());
}

TEST_F(HealthBarTest, HealingGrowsTheFillAndEndsExactlyOnTheTarget) {
    bar = start();
    // A fall lands in one frame, which gives the heal a settled start at 0.13 * 129 = 16.77.
    state->playerHealth = 13;
    driver.step();
    state->playerHealth = 87;
    // About 112.23. The loop compares with this value exactly, so the order of the operations
    // matters: another order could round differently in the last bit.
    const float target = 87.0f / 100.0f * 129.0f;
    float previous = bar->getShownFillWidth();
    int frames = 0;
    // The cap of 600 frames ends the test if the fill never arrives. Until then each frame has to
    // move it up, without overshooting.
    while (bar->getShownFillWidth() != target && frames < 600) {
        driver.step();
        ++frames;
        EXPECT_GT(bar->getShownFillWidth(), previous);
        EXPECT_LE(bar->getShownFillWidth(), target);
        previous = bar->getShownFillWidth();
    }
    EXPECT_GT(frames, 1) << "a large heal eases in";
    EXPECT_EQ(bar->getShownFillWidth(), target);
    EXPECT_FLOAT_EQ(bar->getFill()->getScaleX(), target);
    driver.step(10);
    EXPECT_EQ(bar->getShownFillWidth(), target);
}

TEST_F(HealthBarTest, HiddenUntilTheWaveStartsThenSlidesThreePointsAFrame) {
    bar = start();
    ASSERT_GT(barWidth(), 0);
    // One full width to the left puts the bar's right edge on the screen's left edge.
    EXPECT_FLOAT_EQ(bar->getPositionX(), -barWidth());
    driver.step(30);
    EXPECT_FLOAT_EQ(bar->getPositionX(), -barWidth());

    state->waveInProgress = true;
    float x = bar->getPositionX();
    driver.step();
    EXPECT_FLOAT_EQ(bar->getPositionX(), x + 3);
    // A hundred frames allow 300 points of travel, more than is left to cover, so resting on
    // exactly 0 shows that the slide is clamped.
    driver.step(100);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 0);
    EXPECT_FLOAT_EQ(bar->getPositionY(), visibleHeight());

    state->waveInProgress = false;
    driver.step();
    EXPECT_FLOAT_EQ(bar->getPositionX(), -3);
    driver.step(100);
    EXPECT_FLOAT_EQ(bar->getPositionX(), -barWidth());
}

TEST_F(HealthBarTest, ShownAtOnceWhenTheWaveIsAlreadyUnderWay) {
    // The flag goes up before the bar is built and the test steps no frame of its own, so the bar
    // has to start in place with no slide.
    driver.runTestLevel([&](TestLevel& level) {
        GameState::getInstance()->waveInProgress = true;
        bar = addHealthBar(level);
    });
    EXPECT_FLOAT_EQ(bar->getPositionX(), 0);
}

TEST_F(HealthBarTest, KeepsRefreshingWhileTheWorldIsPaused) {
    arm(1, 30, 200);
    bar = start();
    state->waveInProgress = true;
    state->paused = true;
    state->playerHealth = 50;
    state->weaponAmmoRemaining[1] = 150;
    // One frame has to bring in all three changes under the pause: the fill at 0.5 * 129 = 64.5,
    // the reserve down from 200 to 150, and the first 3 points of the slide.
    driver.step();
    EXPECT_FLOAT_EQ(bar->getShownFillWidth(), 64.5f);
    EXPECT_EQ(bar->getAmmoLabel()->getString(), "150");
    EXPECT_FLOAT_EQ(bar->getPositionX(), -barWidth() + 3);
}

TEST_F(HealthBarTest, ReserveLabelShowsTheSpecialWeaponAndGreysForThePistol) {
    arm(1, 30, 120);
    state->weaponAmmoInClip[0] = 7;
    bar = start();
    engine::Label* label = bar->getAmmoLabel();
    EXPECT_EQ(label->getString(), "120");
    EXPECT_EQ(label->getFontFile(), "font_taileb.ttf");
    EXPECT_FLOAT_EQ(label->getFontSize(), 12);
    EXPECT_FLOAT_EQ(label->getMaxLineWidth(), 50);
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(label->getPosition(), engine::Vec2(124, -28));
    EXPECT_EQ(label->getTextColor().g, 255);

    // Only the hand changes. The run's weapon is still 1, so the text keeps coming from slot 1
    // while each colour channel drops to 200.
    state->equippedWeaponId = 0;
    driver.step();
    EXPECT_EQ(label->getTextColor().r, 200);
    EXPECT_EQ(label->getTextColor().g, 200);
    EXPECT_EQ(label->getTextColor().b, 200);
    EXPECT_EQ(label->getString(), "120") << "the label keeps showing the special weapon's reserve";

    state->equippedWeaponId = 1;
    driver.step();
    EXPECT_EQ(label->getTextColor().r, 255);
}

TEST_F(HealthBarTest, UnlimitedReserveLeavesTheLabelEmpty) {
    // A reserve of -1 means unlimited and must not be printed as a number.
    arm(0, 7, -1);
    bar = start();
    driver.step(3);
    EXPECT_EQ(bar->getAmmoLabel()->getString(), "");
}

TEST_F(HealthBarTest, CarriesTheClipDisplayUnderTheBar) {
    arm(1, 30, 120);
    bar = start();
    ASSERT_NE(bar->getClipDisplay(), nullptr);
    // Being a child of the bar, the display slides with it, and its position is an offset from the
    // bar, not from the screen.
    EXPECT_EQ(bar->getClipDisplay()->getParent(), bar);
    EXPECT_EQ(bar->getClipDisplay()->getPosition(), engine::Vec2(0, -30));
    EXPECT_EQ(bar->getClipDisplay()->getIconCount(), 30);
}

// The bar hangs from the top-left corner of the screen whatever the screen's height.
class HealthBarCornerTest : public HudTest, public ::testing::WithParamInterface<engine::Size> {
protected:
    HealthBarCornerTest() : HudTest(GetParam()) {}
};

TEST_P(HealthBarCornerTest, SitsInTheTopLeftCornerOnceShown) {
    HealthBar* bar = nullptr;
    // With the wave already under way the bar starts at x = 0, so the corner can be measured
    // without waiting for the slide.
    driver.runTestLevel([&](TestLevel& level) {
        GameState::getInstance()->waveInProgress = true;
        bar = addHealthBar(level);
    });
    driver.step();
    GameSprite* art = bar->getGameSprite();
    engine::Rect box = art->getBoundingBox();
    ASSERT_GT(box.size.width, 0);
    // The box is in the bar's own space with y pointing up, so minimum x and maximum y give the
    // top-left corner, which is converted before it is compared with the screen.
    engine::Vec2 topLeft = bar->convertToWorldSpace({box.getMinX(), box.getMaxY()});
    EXPECT_FLOAT_EQ(topLeft.x, 0);
    EXPECT_FLOAT_EQ(topLeft.y, visibleHeight());
    // The screen is 320 points wide and its height follows the frame's shape: 1080 * 320 / 1920 =
    // 180 and 880 * 320 / 1280 = 220.
    EXPECT_FLOAT_EQ(visibleHeight(), GetParam().height * 320 / GetParam().width);
}

INSTANTIATE_TEST_SUITE_P(Screens, HealthBarCornerTest,
                         ::testing::Values(engine::Size(1920, 1080), engine::Size(1280, 880)));

} // namespace
