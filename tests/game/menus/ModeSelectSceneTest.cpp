// The title screen: the splash once per process under a black cover, and the title music rules.
#include "support/HeadlessDriver.h"

#include "menus/Button.h"
#include "menus/ModeSelectScene.h"
#include "state/GameState.h"

#include "engine/AudioEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Kind = engine::AudioCall::Kind;

class ModeSelectSceneTest : public ::testing::Test {
protected:
    HeadlessDriver driver;

    void SetUp() override {
        // A new process: the splash has not played.
        ModeSelectScene::playedSplash = false;
        ModeSelectScene::fromOptions = false;
    }

    ModeSelectScene* title() const { return driver.find<ModeSelectScene>(); }

    int count(Kind kind, const std::string& file = "") const {
        return static_cast<int>(std::count_if(
            driver.sounds().begin(), driver.sounds().end(), [&](const engine::AudioCall& c) {
                return c.kind == kind && (file.empty() || c.file == file);
            }));
    }

    // Another screen goes back to the title, as a fresh layer in a fresh scene.
    void returnToTitle() {
        driver.clearSounds();
        driver.runLayer(ModeSelectScene::create());
        driver.step();
    }
};

TEST_F(ModeSelectSceneTest, TheFirstVisitPlaysTheSplashUnderACoverThenStartsTheTitleMusic) {
    ASSERT_TRUE(driver.startScreen("title"));
    driver.step();
    EXPECT_EQ(driver.activity().getLastVideo(), "splash");
    EXPECT_TRUE(title()->isCovered());
    EXPECT_EQ(count(Kind::MUSIC_PLAY), 0) << "the music waits for the video";
    EXPECT_EQ(GameState::getInstance()->scrollSpeed, 1.0f) << "the street already scrolls";

    driver.stepSeconds(1.5f);
    EXPECT_FALSE(driver.activity().isVideoPlaying());
    EXPECT_FALSE(title()->isCovered());
    EXPECT_EQ(count(Kind::MUSIC_PLAY, "music_titlescreen.m4a"), 1);
}

TEST_F(ModeSelectSceneTest, BackFromOptionsNeitherReplaysTheSplashNorRestartsTheMusic) {
    ASSERT_TRUE(driver.startScreen("title"));
    driver.stepSeconds(1.5f);

    ModeSelectScene::fromOptions = true;
    returnToTitle();
    EXPECT_FALSE(title()->isCovered());
    EXPECT_FALSE(driver.activity().isVideoPlaying());
    EXPECT_EQ(count(Kind::MUSIC_PLAY), 0);
    EXPECT_EQ(count(Kind::MUSIC_STOP), 0);
    EXPECT_FALSE(ModeSelectScene::fromOptions) << "only the one return counts";
}

TEST_F(ModeSelectSceneTest, BackFromAnywhereElseRestartsTheTitleMusicAtOnce) {
    ASSERT_TRUE(driver.startScreen("title"));
    driver.stepSeconds(1.5f);

    returnToTitle();
    EXPECT_FALSE(title()->isCovered());
    std::vector<engine::AudioCall> music;
    for (const engine::AudioCall& c : driver.sounds())
        if (c.kind == Kind::MUSIC_STOP || c.kind == Kind::MUSIC_PLAY) music.push_back(c);
    ASSERT_GE(music.size(), 2u);
    EXPECT_EQ(music.front().kind, Kind::MUSIC_STOP);
    EXPECT_EQ(music.back().kind, Kind::MUSIC_PLAY);
    EXPECT_EQ(music.back().file, "music_titlescreen.m4a");
}

TEST_F(ModeSelectSceneTest, LeavingDuringTheSplashIsSafeWhenTheVideoEndsLater) {
    ASSERT_TRUE(driver.startScreen("title"));
    driver.step();
    ModeSelectScene::fromOptions = true;
    returnToTitle();
    // The first title is gone; the splash's end must not reach it (ASan would catch it).
    driver.stepSeconds(1.5f);
    EXPECT_FALSE(driver.activity().isVideoPlaying());
}

TEST_F(ModeSelectSceneTest, SurvivalStopsTheMusicBeforeItsSound) {
    ASSERT_TRUE(driver.startScreen("title"));
    driver.stepSeconds(1.5f);
    driver.clearSounds();
    title()->survivalPressed();
    // The title's music stops, the transition sounds, and only then the survival menu starts
    // its own music.
    const std::vector<engine::AudioCall>& calls = driver.sounds();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, Kind::MUSIC_STOP);
    EXPECT_EQ(calls[1].kind, Kind::EFFECT);
    EXPECT_EQ(calls[1].file, "sfx_modeselect_survival.m4a");
    EXPECT_EQ(calls.back().kind, Kind::MUSIC_PLAY);
    EXPECT_EQ(calls.back().file, "music_mainmenu.m4a");
    EXPECT_EQ(count(Kind::MUSIC_PLAY), 1);
}

} // namespace
