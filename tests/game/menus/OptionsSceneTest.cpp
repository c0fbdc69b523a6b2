// The options screen and the credits, played through touches.
#include "MenuTestHelpers.h"
#include "game/hud/HudTestHelpers.h"

#include "menus/CreditScrollController.h"
#include "menus/CreditsScene.h"
#include "menus/OptionsScene.h"
#include "menus/Slider.h"
#include "state/Audio.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Sprite.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

using Kind = engine::AudioCall::Kind;

// Plays the options and credits screens through touches on the headless driver, then checks live
// game state, the save file and the recorded sounds. A test starts a screen by name, steps frames
// until it has settled, and looks the running screen up again after a change of scene. The volumes
// and the credits' way back are static and outlast a test, so they are put back after each one.
class OptionsSceneTest : public MenuFixture {
protected:
    void TearDown() override {
        Audio::resetVolumeLevels();
        CreditsScene::previousScene = CreditsScene::TITLE;
    }

    OptionsScene* options() const { return runningScreen<OptionsScene>(driver); }

    // Parsing with exceptions off turns a missing or broken file into a discarded value, but
    // calling value() on that still throws.
    nlohmann::json saved() const {
        // The save as it is once what the game handed over has landed.
        engine::UserDefault::finishWrites();
        std::ifstream in(driver.saveDir() + "/save.json");
        return nlohmann::json::parse(in, nullptr, false);
    }

    // Drags a slider's knob to `fraction` of the bar.
    void dragSlider(Slider* slider, float fraction) {
        // The bar is 100 units wide in the slider's own space, so a value of 0.25 puts the knob at
        // x = 25. The press point comes from the current value, because the drag has to begin on
        // the knob.
        engine::Vec2 knob = slider->convertToWorldSpace({slider->getValue() * 100, 0});
        engine::Vec2 to = slider->convertToWorldSpace({fraction * 100, 0});
        driver.press(knob.x, knob.y);
        driver.step();
        driver.drag(to.x, to.y);
        driver.step();
        driver.release(to.x, to.y);
        driver.step();
    }
};

TEST_F(OptionsSceneTest, WipeThenNoChangesNothingAndWipeThenYesResetsAndSavesAtOnce) {
    state->money = 1234;
    ASSERT_TRUE(driver.startScreen("options"));
    driver.step();
    dragSlider(options()->getSlider(OptionsScene::MASTER), 0.25f);
    EXPECT_NEAR(Audio::masterVolume, 0.25f, 0.01f);

    tapButton(driver, options()->getWipeButton());
    // The question slides in, and its buttons count as ready only once it is open.
    driver.stepSeconds(1);
    EXPECT_TRUE(options()->areButtonsReady());
    EXPECT_EQ(options()->getConfirmation()->getPositionY(), OptionsScene::confirmOpenY);
    saveScreenshot(driver, "options_wipe_confirmation");
    tapButton(driver, options()->getNoButton());
    driver.stepSeconds(1);
    EXPECT_FALSE(options()->areButtonsReady());
    EXPECT_EQ(state->money, 1234);

    // "No" closed the question, so it has to be opened again before "yes" can be tapped.
    tapButton(driver, options()->getWipeButton());
    driver.stepSeconds(1);
    tapButton(driver, options()->getYesButton());
    EXPECT_EQ(state->money, 0);
    // The default of -1 tells a key absent from the save apart from a real 0.
    EXPECT_EQ(saved().value("money", -1), 0) << "written at once";
    driver.step();
    EXPECT_NEAR(Audio::masterVolume, 0.25f, 0.01f) << "the slider sets its volume again";

    tapButton(driver, options()->getBackButton());
    driver.step(2);
    EXPECT_NE(runningScreen<ModeSelectScene>(driver), nullptr);
    EXPECT_NEAR(saved().value("audioMasterVolume", -1.0f), 0.25f, 0.01f);
}

TEST_F(OptionsSceneTest, TheTitleMusicGoesOnThroughTheOptionsAndBack) {
    ASSERT_TRUE(driver.startScreen("title"));
    driver.step(30);
    ModeSelectScene* title = runningScreen<ModeSelectScene>(driver);
    ASSERT_NE(title, nullptr);
    // Clearing the record here leaves only the sounds of the two scene changes, so a restart at
    // either one shows up as MUSIC_PLAY.
    driver.clearSounds();
    tapButton(driver, title->getOptionsTab());
    driver.step(2);
    ASSERT_NE(options(), nullptr);
    tapButton(driver, options()->getBackButton());
    driver.step(2);
    ASSERT_NE(runningScreen<ModeSelectScene>(driver), nullptr);
    for (const engine::AudioCall& call : driver.sounds())
        EXPECT_NE(call.kind, Kind::MUSIC_PLAY) << call.file;
}

TEST_F(OptionsSceneTest, TheCreditsWaitThenRiseAndATouchEndsTheWait) {
    ASSERT_TRUE(driver.startScreen("credits"));
    driver.step();
    CreditsScene* credits = runningScreen<CreditsScene>(driver);
    ASSERT_NE(credits, nullptr);
    float h = engine::Director::getInstance()->getVisibleSize().height;
    EXPECT_EQ(credits->getCredits()->getPositionY(), h);
    driver.stepSeconds(1.4f);
    EXPECT_EQ(credits->getCredits()->getPositionY(), h) << "still for 1.5 s";
    driver.stepSeconds(0.2f);
    // Measured after the wait is over (1.4 + 0.2 = 1.6 s), so all ten frames move the credits: 10
    // x 0.4 = 4.0.
    float y = credits->getCredits()->getPositionY();
    driver.step(10);
    EXPECT_NEAR(credits->getCredits()->getPositionY() - y, 4.0f, 0.01f) << "0.4 a frame";

    // A fresh visit, touched at once: it never waits.
    ASSERT_TRUE(driver.startScreen("credits"));
    driver.step();
    // The earlier pointer belonged to the screen just replaced.
    credits = runningScreen<CreditsScene>(driver);
    driver.tap(100, 100);
    driver.step(10);
    EXPECT_GT(credits->getCredits()->getPositionY(), h);
}

TEST_F(OptionsSceneTest, TheCreditsLeadBackToWhereTheyWereOpened) {
    ASSERT_TRUE(driver.startScreen("options"));
    driver.step();
    tapButton(driver, options()->getCreditsButton());
    driver.step(2);
    CreditsScene* credits = runningScreen<CreditsScene>(driver);
    ASSERT_NE(credits, nullptr);
    // The back button rides at the end of the credits, which have not risen yet, so its handler is
    // called directly.
    credits->backPressed();
    driver.step(2);
    EXPECT_NE(options(), nullptr);

    // Opening from the options left this pointing there, so the other way back is set by hand.
    CreditsScene::previousScene = CreditsScene::TITLE; // as after the last cutscene
    ASSERT_TRUE(driver.startScreen("credits"));
    driver.step();
    runningScreen<CreditsScene>(driver)->backPressed();
    driver.step(2);
    EXPECT_NE(runningScreen<ModeSelectScene>(driver), nullptr);
}

} // namespace
