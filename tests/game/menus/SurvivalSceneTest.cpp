// The survival menu through touches: the difficulty it keeps, the gun button, the achievement drum
// and its info box, and its music.
#include "MenuTestHelpers.h"

#include "menus/AchievementInfoBox.h"
#include "menus/Slider.h"
#include "menus/SurvivalAchievementsItem.h"
#include "menus/SurvivalAchievementsList.h"
#include "menus/SurvivalScene.h"
#include "state/AchievementData.h"

#include "engine/AudioEngine.h"
#include "engine/Label.h"

namespace {

using Kind = engine::AudioCall::Kind;

// Plays the survival menu through simulated touches and checks both what it shows and what it
// leaves in shared state. Tests set the game state first, then call open(), which starts a new
// menu and waits for the drum to settle, and only then look up items or touch them. The difficulty
// is a static of the menu class, so it outlives any one menu; TearDown() puts it back to 0 to keep
// one test's choice out of the next.
class SurvivalSceneTest : public MenuFixture {
protected:
    void TearDown() override { SurvivalScene::setDifficultyLevel(0); }

    SurvivalScene* open() {
        EXPECT_TRUE(driver.startScreen("survival-menu"));
        driver.step(60); // the drum rolls its rows into place
        return runningScreen<SurvivalScene>(driver);
    }
    SurvivalAchievementsList* list() const { return driver.find<SurvivalAchievementsList>(); }
    // Searches the items now on screen, so it has to be called after open(). Gives nullptr when no
    // item has that id.
    SurvivalAchievementsItem* item(int id) const {
        for (SurvivalAchievementsItem* i : driver.findAll<SurvivalAchievementsItem>())
            if (i->getAchievementId() == id) return i;
        return nullptr;
    }
    // The collision box is in the object's own space while touches are in world space, hence the
    // conversion.
    engine::Vec2 middleOf(GameObject* object) const {
        const engine::Rect& box = object->getGameSprite()->getCollisionBox();
        return object->convertToWorldSpace({box.getMidX(), box.getMidY()});
    }
};

TEST_F(SurvivalSceneTest, TheLastDifficultyIsShownAgain) {
    SurvivalScene* menu = open();
    ASSERT_NE(menu, nullptr);
    Slider* slider = menu->getSlider();
    engine::Vec2 knob = slider->convertToWorldSpace({0, 0});
    // Both ends of the drag are taken in the slider's own space, x = 0 and x = sliderWidth, so the
    // test holds wherever the menu places the slider.
    engine::Vec2 hard = slider->convertToWorldSpace({SurvivalScene::sliderWidth, 0});
    driver.press(knob.x, knob.y);
    driver.step();
    driver.drag(hard.x, hard.y);
    driver.step();
    driver.release(hard.x, hard.y);
    driver.step();
    EXPECT_EQ(SurvivalScene::getDifficultyLevel(), SurvivalScene::SURVIVAL_DIFFICULTY_HARD);

    // The second menu has a new slider, which can know the choice only from the static level.
    menu = open();
    EXPECT_EQ(menu->getSlider()->getDiscreteValue(), SurvivalScene::SURVIVAL_DIFFICULTY_HARD);
}

TEST_F(SurvivalSceneTest, PlayingAsAnAllyDisablesTheGunButton) {
    for (int character : {0, 6}) {
        state->survivalCharacterId = character;
        SurvivalScene* menu = open();
        EXPECT_EQ(menu->getGunButton()->getState() == Button::STATE_DISABLED, character != 0)
            << "character " << character;
    }
}

TEST_F(SurvivalSceneTest, TheDrumSpringsBackAtItsEndsInEightPointSteps) {
    open();
    SurvivalAchievementsItem* first = item(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPositionY(), list()->getTop()) << "rolled into place";

    // Pulled down past the top: it steps back up, 8 points at a time.
    float top = first->getPositionY();
    // Two calls with no frame between them move the drum 16 points before it can start to spring
    // back.
    list()->moveItems(-1);
    list()->moveItems(-1);
    EXPECT_EQ(first->getPositionY(), top - 16);
    // Three frames cover one step, from top - 16 to top - 8, and three more reach the top. The
    // last ten check that it stops there.
    driver.step(3);
    EXPECT_EQ(first->getPositionY(), top - 8);
    driver.step(3);
    EXPECT_EQ(first->getPositionY(), top);
    driver.step(10);
    EXPECT_EQ(first->getPositionY(), top);
}

TEST_F(SurvivalSceneTest, RedDawnsInfoBoxCountsTheKillsUpToItsThreshold) {
    for (auto [kills, text] : {std::pair{120, "Kill 500 cats to unlock Grusha (120/500)"},
                               std::pair{700, "Kill 500 cats to unlock Grusha (500/500)"}}) {
        // 120 is shown as it is, while 700 is held at the threshold and reads 500/500.
        state->survivalCatsKilled = kills;
        open();
        SurvivalAchievementsItem* redDawn = item(0);
        ASSERT_NE(redDawn, nullptr);
        engine::Vec2 at = middleOf(redDawn->getInfoButton());
        driver.tap(at.x, at.y);
        driver.step();
        EXPECT_TRUE(AchievementInfoBox::getDisplay());
        ASSERT_NE(AchievementInfoBox::getDescriptionLabel(), nullptr);
        EXPECT_EQ(AchievementInfoBox::getDescriptionLabel()->getString(), text);
    }
}

TEST_F(SurvivalSceneTest, ADragThatStartsOnAnItemOpensNoInfo) {
    open();
    engine::Vec2 at = middleOf(item(1)->getInfoButton());
    driver.press(at.x, at.y);
    driver.step();
    // Five points of travel are enough to turn the touch from a tap into a drag.
    driver.drag(at.x, at.y + 5);
    driver.step();
    driver.release(at.x, at.y + 5);
    driver.step();
    EXPECT_FALSE(AchievementInfoBox::getDisplay());
}

TEST_F(SurvivalSceneTest, TheHubMusicStartsFromTheTitleButNotFromOtherScreens) {
    struct Case {
        int previous;
        bool starts;
    };
    for (Case c : {Case{KMenu::KMENU_MODESELECT, true}, Case{KMenu::KMENU_SURVIVAL, true},
                   Case{KMenu::KMENU_CAREER, false}}) {
        // Set again for each case, because opening the menu overwrites it with KMENU_SURVIVAL, as
        // the last check shows.
        KMenu::prevMenuType = c.previous;
        driver.clearSounds();
        open();
        bool started = false;
        for (const engine::AudioCall& call : driver.sounds())
            started =
                started || (call.kind == Kind::MUSIC_PLAY && call.file == "music_mainmenu.m4a");
        EXPECT_EQ(started, c.starts) << "from " << c.previous;
        EXPECT_EQ(KMenu::prevMenuType, KMenu::KMENU_SURVIVAL);
    }
}

} // namespace
