// The push button: pressed by a touch that begins on it, acting when that touch ends on it.
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"
#include "support/TestSheet.h"

#include "framework/GameSprite.h"
#include "menus/Button.h"

#include <gtest/gtest.h>

namespace {

// Checks how a button tracks a touch from press to release, through its state, its sprite frame
// and a count of its actions. SetUp writes a small sprite sheet, then builds a level with two
// overlapping buttons, each with its own counter. The sheet has to exist before make() gives a
// button its sprite.
class ButtonTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    Button* button = nullptr;
    Button* overlapping = nullptr;
    int pressed = 0;
    int overlapPressed = 0;

    void SetUp() override {
        // Three frames of 40 by 20, one for each state, since the tests compare the frame index
        // with the state itself. The buttons therefore cover x 100 to 140 and 130 to 170.
        ASSERT_TRUE(
            TestSheet::write(driver.saveDir() + "/sheets", "menu_test", {{"okButton", 3, 40, 20}}));
        driver.runTestLevel([this](TestLevel& level) {
            button = make(100, 80, &pressed);
            level.addChild(button);
            overlapping = make(130, 80, &overlapPressed);
            level.addChild(overlapping);
        });
    }

    Button* make(float x, float y, int* counter) {
        Button* b = Button::create();
        b->setButtonSprite("menu_test", "okButton");
        b->setPosition(x, y);
        // The callback keeps a pointer to the fixture's counter, so the counter must outlive the
        // button.
        b->setCallback([counter] { ++*counter; });
        return b;
    }
};

TEST_F(ButtonTest, APressDraggedOffAndReleasedOutsideDoesNothing) {
    driver.press(110, 90);
    EXPECT_EQ(button->getState(), Button::STATE_PRESSED);
    EXPECT_EQ(button->getGameSprite()->getFrameIndex(), Button::STATE_PRESSED);
    driver.drag(10, 10);
    driver.release(10, 10);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(button->getState(), Button::STATE_UP);
}

TEST_F(ButtonTest, ATouchThatBeginsOutsideAndEndsOnItDoesNothing) {
    driver.press(10, 10);
    driver.drag(110, 90);
    driver.release(110, 90);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(button->getState(), Button::STATE_UP);
}

TEST_F(ButtonTest, EnablingKeepsAPressAndDisablingCancelsIt) {
    driver.press(110, 90);
    // Enabling a button that is already enabled must not reset it to up, or the release below
    // would no longer count.
    button->setEnabled(true);
    EXPECT_EQ(button->getState(), Button::STATE_PRESSED);
    driver.release(110, 90);
    EXPECT_EQ(pressed, 1);

    driver.press(110, 90);
    // Disabling in mid-press drops the touch: neither its release nor a fresh tap moves the count
    // from 1.
    button->setEnabled(false);
    EXPECT_EQ(button->getGameSprite()->getFrameIndex(), Button::STATE_DISABLED);
    driver.release(110, 90);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(button->getState(), Button::STATE_DISABLED);
    driver.tap(110, 90);
    EXPECT_EQ(pressed, 1);
    button->setEnabled(true);
    EXPECT_EQ(button->getState(), Button::STATE_UP);
}

TEST_F(ButtonTest, AnActionThatDisablesItsOwnButtonLeavesItDisabled) {
    // The action runs while the button is still handling the release, so the button must not put
    // itself back to up afterwards.
    button->setCallback([this] { button->setEnabled(false); });
    driver.tap(110, 90);
    EXPECT_EQ(button->getState(), Button::STATE_DISABLED);
    EXPECT_EQ(button->getGameSprite()->getFrameIndex(), Button::STATE_DISABLED);
}

TEST_F(ButtonTest, OverlappingButtonsUnderOneTouchBothAct) {
    // x = 135 lies in the shared strip from 130 to 140, while 165 is on the second button alone,
    // hence 1 and 2.
    driver.tap(135, 90);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(overlapPressed, 1);
    driver.tap(165, 90);
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(overlapPressed, 2);
}

} // namespace
