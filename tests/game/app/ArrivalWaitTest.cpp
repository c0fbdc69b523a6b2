// Where the pack comes in parts (the browser's), a screen that needs a part still on its way
// waits for it behind a progress picture that takes every touch; with everything here, nothing
// waits.
#include "../menus/MenuTestHelpers.h"

#include "app/ArrivalWait.h"
#include "app/GameApplication.h"
#include "app/Screens.h"
#include "harness/RunReport.h"
#include "level/Level.h"
#include "level/LevelSceneFactory.h"
#include "menus/CutsceneScene.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

class ArrivalWaitTest : public MenuFixture {
protected:
    // Files still on their way, and how far they have come.
    std::set<std::string> pending;
    float progress = 0.25f;

    void SetUp() override {
        MenuFixture::SetUp();
        // The check captures this fixture and the file utilities outlive it, so TearDown has to
        // take the check out again before `pending` and `progress` are gone.
        engine::FileUtils::getInstance()->setArrivalCheck(
            [this](const std::string& name) { return pending.count(name) != 0 ? progress : 1.0f; });
    }

    void TearDown() override { engine::FileUtils::getInstance()->setArrivalCheck(nullptr); }

    std::string screen() const { return RunReport::runningScreenName(); }

    bool played(const std::string& file) const {
        return std::any_of(driver.sounds().begin(), driver.sounds().end(),
                           [&](const engine::AudioCall& c) { return c.file == file; });
    }
};

TEST_F(ArrivalWaitTest, TheTitlesButtonsWaitForTheMenusPartAndTheWaitTakesEveryTouch) {
    // The title itself starts with this part missing; only the change behind its career button
    // needs it.
    pending.insert(Screens::menusPartFile);
    ASSERT_TRUE(driver.startScreen("title"));
    driver.step(2);
    ModeSelectScene* title = runningScreen<ModeSelectScene>(driver);
    ASSERT_NE(title, nullptr);
    tapButton(driver, title->getCareerButton());
    driver.step(10);
    EXPECT_EQ(screen(), "ModeSelectScene");
    ArrivalWait* wait = driver.find<ArrivalWait>();
    ASSERT_NE(wait, nullptr);
    EXPECT_FLOAT_EQ(wait->getProgress(), 0.25f);

    // The career tap may have left sounds of its own; after the clear, a survival sound could come
    // only from the second tap.
    driver.clearSounds();
    tapButton(driver, title->getSurvivalButton());
    driver.step(2);
    EXPECT_FALSE(played("sfx_modeselect_survival.m4a")) << "the title did not hear the touch";

    // The wait follows the arrival while it is up: one frame after the value changes it reports
    // 0.8 instead of 0.25.
    progress = 0.8f;
    driver.step();
    EXPECT_FLOAT_EQ(driver.find<ArrivalWait>()->getProgress(), 0.8f);
    pending.clear();
    driver.step(2);
    EXPECT_EQ(screen(), "MainMenu");
    EXPECT_EQ(driver.find<ArrivalWait>(), nullptr);
}

TEST_F(ArrivalWaitTest, AWaveWaitsForItsMusicsPartAndAZonesCutsceneForItsVideo) {
    ASSERT_TRUE(driver.startScreen("map"));
    driver.step(2);
    // Zones and waves count from 0 here and from 1 in scene names, so zone 2 with wave 1 is
    // Zone3Wave2Scene.
    state->currentZone = 2;
    state->currentWave = 1;
    pending.insert(LevelSceneFactory::musicOf(2, 1));
    Level::goToSelectedWave(true);
    driver.step(5);
    EXPECT_EQ(screen(), "MapMenuScene");
    pending.clear();
    driver.step(2);
    EXPECT_EQ(screen(), "Zone3Wave2Scene");

    // Wave 0 of this zone goes through its cutscene first, so the file to hold back is the video
    // and not the wave's music.
    state->currentWave = 0;
    pending.insert("cutscene_5.mp4");
    Level::goToSelectedWave(true);
    driver.step(5);
    EXPECT_EQ(screen(), "Zone3Wave2Scene");
    pending.clear();
    driver.step(2);
    EXPECT_EQ(screen(), "CutsceneScene");
    EXPECT_EQ(driver.activity().getLastVideo(), "cutscene_5");
}

TEST_F(ArrivalWaitTest, StartUpPutsTheWaitUpFirstWhenTheFirstScreensPartIsOnItsWay) {
    // The indices of "wave:2-1" counted from 0. The file has to be among those filesFor gives for
    // that screen, or start-up would not wait for it.
    pending.insert(LevelSceneFactory::musicOf(1, 0));
    GameApplication app([] { return Screens::createLayer("wave:2-1"); },
                        Screens::filesFor("wave:2-1"));
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    driver.step(5);
    EXPECT_EQ(screen(), "");
    EXPECT_NE(driver.find<ArrivalWait>(), nullptr);
    pending.clear();
    driver.step(2);
    EXPECT_EQ(screen(), "Zone2Wave1Scene");
}

TEST_F(ArrivalWaitTest, WithEverythingHereTheChangeGoesAheadInTheSameCall) {
    bool went = false;
    ASSERT_TRUE(driver.startScreen("hub"));
    // The callback runs before whenHere returns: `went` is checked without a single frame stepped
    // in between.
    ArrivalWait::whenHere({"music_level3_wave1.m4a"}, [&went] { went = true; });
    EXPECT_TRUE(went);
    EXPECT_EQ(driver.find<ArrivalWait>(), nullptr);
}

} // namespace
