// The ally store, played through touches: hiring and choosing allies in the career, the character
// select of survival, the page turns and the bio page.
#include "game/hud/HudTestHelpers.h"
#include "support/HeadlessDriver.h"

#include "framework/GameSprite.h"
#include "menus/AllyStore.h"
#include "menus/BioPage.h"
#include "menus/Button.h"
#include "menus/KMenu.h"
#include "menus/Pages.h"
#include "state/GameState.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Plays the ally store by touch in a headless game, then checks both what the book shows and what
// changed in GameState. Tests first seed money, unlocks and the tab, then call open(), which
// builds the screen and fills in `store`. The helpers that turn, read or tap pages reach the book
// through that pointer, so open() has to come first. The ids below index GameState's ally arrays
// and are also the ids the pages report.
constexpr int nicholas = 1;
constexpr int grusha = 3;
constexpr int jen = 6;
constexpr int bhavani = 8;

class AllyStoreTest : public ::testing::Test {
protected:
    // GameState is a singleton and the tab is a static, so both would carry over from the previous
    // test. The pointer is fetched after the destroy, as an earlier one would dangle.
    void SetUp() override {
        GameState::destroyInstance();
        state = GameState::getInstance();
        Pages::allyTypeToShow = Pages::TYPE_LIGHT;
    }

    // Game mode 0 is the career and 1 is survival; it is set before the screen starts. A failed
    // start is only recorded here, so `store` may come back null.
    AllyStore* open(int gameMode = 0) {
        state->gameMode = gameMode;
        EXPECT_TRUE(driver.startScreen("allies"));
        driver.step(10); // past the opening of the book
        store = driver.find<AllyStore>();
        return store;
    }
    Pages* pages() const { return store->getPages(); }

    // Turns the book to `id` with the arrows, as a player would.
    void turnTo(int id) {
        // Ten turns at most, so an id missing from the list ends in a failure and not an endless
        // loop. The 40 frames let one turn finish before the next tap.
        for (int i = 0; i < 10 && pages()->getCurrentAllyId() != id; ++i) {
            tapMiddleOf(driver, pages()->getNextArrow());
            driver.step(40);
        }
        // A fatal failure here leaves only this helper; the calling test runs on.
        ASSERT_EQ(pages()->getCurrentAllyId(), id);
    }

    // Leaves the finger down, so the caller must release it, at x = 150 + dx: 170 after swipe(20).
    void swipe(float dx) {
        driver.press(150, 150);
        driver.step();
        driver.drag(150 + dx, 150);
        driver.step();
    }

    HeadlessDriver driver;
    GameState* state = nullptr;
    AllyStore* store = nullptr;
};

TEST_F(AllyStoreTest, CareerHireNeedsTheMoneyAndPaysAtTheEighthFrameOfTheStamp) {
    // 500 lies between the two prices: too little for Nicholas at 700, enough for Jen at 300.
    state->money = 500;
    state->allyUnlocked[nicholas] = true;
    state->allyUnlocked[jen] = true;
    open();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(pages()->getAllyList(), (std::vector<int>{6, 8, 1, 7, 10}));
    turnTo(nicholas);
    EXPECT_FALSE(pages()->getHireButton()->isVisible()) << "700 is more than 500";

    // Nicholas is third in the list 6, 8, 1, so two turns back reach Jen.
    for (int i = 0; i < 2; ++i) {
        tapMiddleOf(driver, pages()->getPreviousArrow());
        driver.step(40);
    }
    ASSERT_EQ(pages()->getCurrentAllyId(), jen);
    ASSERT_TRUE(pages()->getHireButton()->isVisible());
    tapMiddleOf(driver, pages()->getHireButton());
    ASSERT_EQ(pages()->getState(), Pages::STATE_HIRE_ANIMATION);
    GameSprite* stamp = pages()->getStamp();
    ASSERT_NE(stamp, nullptr);
    bool spoke = false;
    for (const engine::AudioCall& call : driver.sounds())
        spoke = spoke || call.file.rfind("dialogue_jen_taunt_", 0) == 0;
    EXPECT_TRUE(spoke) << "Jen answers the hire";
    // The money must stay whole on every frame until the index is one short of stampPurchaseFrame.
    while (stamp->getFrameIndex() < Pages::stampPurchaseFrame - 1) {
        EXPECT_EQ(state->money, 500);
        driver.step();
    }
    driver.step(6); // into frame 8
    EXPECT_EQ(state->money, 200);
    EXPECT_TRUE(state->allyPurchased[jen]);
    EXPECT_EQ(state->selectedAllyLight, jen);
    // Long enough for the stamp to finish and be dropped. A second payment would show as less than
    // 500 - 300 = 200.
    driver.step(60);
    EXPECT_EQ(pages()->getState(), Pages::STATE_NORMAL);
    EXPECT_EQ(pages()->getStamp(), nullptr);
    EXPECT_EQ(state->money, 200) << "paid once";
    EXPECT_TRUE(pages()->getHiredStamp()->isVisible());
}

TEST_F(AllyStoreTest, HireOnTheChosenHeavyAllyDeselectsItAtOnce) {
    // She is already bought and chosen, so the same button works as a toggle: the choice falls
    // back to -1, with no stamp animation.
    state->allyUnlocked[grusha] = state->allyPurchased[grusha] = true;
    state->selectedAllyHeavy = grusha;
    Pages::allyTypeToShow = Pages::TYPE_HEAVY;
    open();
    ASSERT_EQ(pages()->getCurrentAllyId(), grusha);
    tapMiddleOf(driver, pages()->getHireButton());
    EXPECT_EQ(state->selectedAllyHeavy, -1);
    EXPECT_EQ(pages()->getState(), Pages::STATE_NORMAL);
}

TEST_F(AllyStoreTest, LockedAlliesAreSilhouettesWithTheirHint) {
    Pages::allyTypeToShow = Pages::TYPE_HEAVY;
    open();
    driver.step();
    EXPECT_EQ(pages()->getPicture()->getColor(), (engine::Color3B{0, 0, 0}));
    EXPECT_FALSE(pages()->getHireButton()->isVisible());
    EXPECT_TRUE(pages()->getSurvivalHint()->isVisible());
    // The hint is itself a button, kept disabled so that it shows but takes no press.
    EXPECT_EQ(pages()->getSurvivalHint()->getState(), Button::STATE_DISABLED);
    EXPECT_FALSE(pages()->getStoryHint()->isVisible());
    EXPECT_FALSE(pages()->getPriceLabel()->isVisible());
    EXPECT_FALSE(state->newHeavyAlly);
}

TEST_F(AllyStoreTest, SurvivalLightTabStartsWithTomAndBuyingAChosenCharacterLeaves) {
    state->money = 600;
    state->allyUnlocked[bhavani] = true;
    KMenu::prevMenuType = KMenu::KMENU_SURVIVAL;
    open(1);
    // Id 0 heads the survival list; the career list above does not contain it.
    EXPECT_EQ(pages()->getAllyList().front(), 0);
    EXPECT_EQ(pages()->getCurrentAllyId(), 0);
    turnTo(bhavani);
    tapMiddleOf(driver, pages()->getHireButton());
    // Bhavani costs 500, so 600 becomes 100. Unlike the career hire, the test steps no extra
    // frames for a stamp before checking the payment.
    EXPECT_EQ(state->money, 100);
    EXPECT_TRUE(state->allyPurchased[bhavani]);
    EXPECT_EQ(state->survivalCharacterId, bhavani);
}

TEST_F(AllyStoreTest, ADragOpensTheBookAndOnlyTwentyFivePointsTurnAPage) {
    open();
    swipe(20);
    EXPECT_EQ(pages()->getPageOffset(), 20);
    driver.release(170, 150);
    driver.step();
    EXPECT_EQ(pages()->getPageOffset(), 5) << "closes at 15 points a frame";
    // From 5 another 15 would overshoot to -10; the offset stops at 0 and the page is still Jen's.
    driver.step(2);
    EXPECT_EQ(pages()->getPageOffset(), 0);
    EXPECT_EQ(pages()->getCurrentAllyId(), 6);

    swipe(25);
    driver.release(175, 150);
    driver.step(60);
    EXPECT_EQ(pages()->getCurrentAllyId(), 8);
    EXPECT_EQ(pages()->getState(), Pages::STATE_NORMAL);
    EXPECT_EQ(pages()->getRightPage()->getPositionX(), Pages::rightPageRestX);
}

TEST_F(AllyStoreTest, TheBioPageRisesSpringsBackAndLocksTheBook) {
    state->allyUnlocked[jen] = true;
    open();
    BioPage* bio = store->getBioPage();
    float h = engine::Director::getInstance()->getVisibleSize().height;
    EXPECT_EQ(bio->getPositionY(), BioPage::restPosition.y);
    // Opening the bio switches the book's input off, which the swipe at the end of this test
    // relies on.
    tapMiddleOf(driver, store->getBioButton());
    EXPECT_FALSE(pages()->getInputEnabled());
    driver.step();
    EXPECT_EQ(bio->getPositionY(), BioPage::restPosition.y + BioPage::entrySpeed);
    driver.step(40);
    EXPECT_EQ(bio->getPositionY(), h - 10) << "its top 10 points below the screen's";
    EXPECT_EQ(bio->getNameLabel()->getString(), "Jen");

    // Dragged far up, it sinks back until its end is 20 points above the bottom.
    driver.press(200, 60);
    driver.step();
    driver.drag(200, 160);
    driver.step(2);
    EXPECT_EQ(bio->getPositionY(), h - 10 + 100);
    driver.release(200, 160);
    // The position is that of the page's top, so its whole length plus 20 puts the lower end 20
    // points above the bottom.
    float limit =
        2 * bio->getTopPieceHeight() + 20 + BioPage::middlePieces * bio->getMiddlePieceHeight();
    driver.step(100);
    // A short page never sinks below its opening height: with a limit of 220 and h = 320 it would
    // rest at 310.
    EXPECT_EQ(bio->getPositionY(), std::max(limit, h - 10));

    // While it is up, a swipe turns no page.
    swipe(60);
    // 60 points is well past the 25 that turn a page, so only the lock can hold the book still.
    driver.release(210, 150);
    driver.step(30);
    EXPECT_EQ(pages()->getCurrentAllyId(), jen);
}

} // namespace
