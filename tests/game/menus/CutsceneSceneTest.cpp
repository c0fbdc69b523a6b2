// The zones' story videos: which plays when a zone is entered or left, and what follows it.
#include "MenuTestHelpers.h"
#include "game/hud/HudTestHelpers.h"

#include "harness/RunReport.h"
#include "level/Level.h"
#include "menus/CutsceneScene.h"
#include "menus/MidWaveScene.h"
#include "menus/WaveSelectScene.h"
#include "menus/Zone5RevealScene.h"
#include "state/GameState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// winBossWave() wins a zone's closing wave and empties the list of screens; follow() then steps
// the game and records each change of screen. Tests compare that list and the last video's name,
// so both the order of the screens and the choice of video are checked.
class CutsceneSceneTest : public MenuFixture {
protected:
    std::vector<std::string> screens;

    // Every screen shown until `last` is up (or time runs out).
    void follow(const std::string& last, int limit = 1200) {
        // Running out of frames is not reported here; the caller's comparison of the list fails
        // instead, because `last` is missing from it.
        for (int i = 0; i < limit; ++i) {
            driver.step();
            std::string now = RunReport::runningScreenName();
            // A screen that stays up for many frames is recorded once, but one that comes back
            // after another is recorded again.
            if (screens.empty() || screens.back() != now) screens.push_back(now);
            if (now == last) return;
        }
    }

    // The boss of `zone` (0-based) falls: its wave is won.
    void winBossWave(int zone) {
        // Zone 4 has its boss in its first wave and gives wave:5-1; for the others it is the
        // fifth, so zone 1 gives wave:2-5.
        std::string wave = zone == 4 ? "wave:5-1" : "wave:" + std::to_string(zone + 1) + "-5";
        ASSERT_TRUE(driver.startScreen(wave));
        driver.step();
        // Emptied after the wave has started and before it ends, so the list begins with what
        // follows the win and holds nothing from an earlier call in the same test.
        screens.clear();
        Level::endLevel();
    }
};

TEST_F(CutsceneSceneTest, LeavingAZonePlaysItsExitVideoThenTheMidWaveScreen) {
    winBossWave(1);
    follow("MidWaveScene");
    // The video names checked in this file fit one numbering by 0-based zone: 2 * zone + 2 on
    // leaving and 2 * zone + 1 on entering. Leaving zone 1 gives 4, entering zone 2 gives 5.
    EXPECT_EQ(driver.activity().getLastVideo(), "cutscene_4");
    EXPECT_EQ(screens, (std::vector<std::string>{"CutsceneScene", "MidWaveScene"}));
    EXPECT_EQ(state->currentZone, 2);
    EXPECT_EQ(state->currentWave, 0);
}

TEST_F(CutsceneSceneTest, EnteringAZonePlaysItsEntryVideoThenTheWave) {
    // The zone and its first wave are unlocked before the screen is opened, since a fresh game has
    // not reached them.
    state->levelUnlocked[2] = true;
    state->levelWaveUnlocked[2][0] = true;
    state->currentZone = 2;
    ASSERT_TRUE(driver.startScreen("waves"));
    driver.step();
    tapButton(driver, runningScreen<WaveSelectScene>(driver)->getGoButton());
    follow("Zone3Wave1Scene");
    EXPECT_EQ(driver.activity().getLastVideo(), "cutscene_5");
    EXPECT_EQ(screens, (std::vector<std::string>{"CutsceneScene", "Zone3Wave1Scene"}));
}

TEST_F(CutsceneSceneTest, TheFourthZoneRevealsTheFifthOnceOnly) {
    winBossWave(3);
    follow("MidWaveScene");
    EXPECT_EQ(driver.activity().getLastVideo(), "cutscene_8");
    EXPECT_EQ(screens,
              (std::vector<std::string>{"CutsceneScene", "Zone5RevealScene", "MidWaveScene"}));
    EXPECT_TRUE(state->zone5Revealed);
    EXPECT_EQ(state->currentZone, 4);

    // The same state is used again on purpose: zone5Revealed is now true, and that is what drops
    // the reveal from the second list.
    winBossWave(3);
    follow("MidWaveScene");
    // The name is already cutscene_8 from the first pass, so it is the CutsceneScene entry in the
    // list that shows the video screen came up again.
    EXPECT_EQ(driver.activity().getLastVideo(), "cutscene_8");
    EXPECT_EQ(screens, (std::vector<std::string>{"CutsceneScene", "MidWaveScene"}));
}

TEST_F(CutsceneSceneTest, TheRevealLastsTheBlastAndASecond) {
    // The reveal is run by itself, so the values it would find after leaving zone 3 for zone 4 are
    // set by hand.
    state->currentZone = 4;
    CutsceneScene::previousLevel = 3;
    driver.runLayer(Zone5RevealScene::create());
    int frames = 0;
    // The limit of 600 frames ends the loop if the screen stays up, and the count then fails the
    // check below. The expected 105 is 9 / 12 s, or 45 frames at 60 a second, plus 60 more.
    while (RunReport::runningScreenName() == "Zone5RevealScene" && frames < 600) {
        driver.step();
        if (++frames == 30) saveScreenshot(driver, "zone5_reveal");
    }
    // Nine frames of explosion at 12 a second, then one second.
    EXPECT_NEAR(frames, 105, 3);
    EXPECT_EQ(RunReport::runningScreenName(), "MidWaveScene");
}

TEST_F(CutsceneSceneTest, TheLastZoneEndsWithTheCredits) {
    winBossWave(4);
    follow("CreditsScene");
    EXPECT_EQ(driver.activity().getLastVideo(), "cutscene_10");
    EXPECT_EQ(screens, (std::vector<std::string>{"CutsceneScene", "CreditsScene"}));
    // No zone follows the last one, so the zone stays at 4 while the wave goes back to 0.
    EXPECT_EQ(state->currentZone, 4);
    EXPECT_EQ(state->currentWave, 0);
}

} // namespace
