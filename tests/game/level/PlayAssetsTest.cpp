// A boss wave or a survival run has what it will show and say ready once it is set up, so the
// boss's later stages and lines, and the borrowed scenery, load nothing mid-play; and the screens
// before a wave get it ready before it is built.
#include "support/HeadlessDriver.h"

#include "enemies/BossLineSet.h"
#include "level/LevelSceneFactory.h"
#include "level/PlayAssets.h"
#include "menus/MidWaveScene.h"
#include "state/GameState.h"

#include "engine/AudioEngine.h"
#include "engine/FileUtils.h"
#include "engine/Preparation.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes down the sounds the game has the device side get ready.
class PreloadRecorder final : public engine::SilentAudioBackend {
public:
    // Keeps a reference to the fixture's list, so the recorder must not be used after the fixture
    // is gone.
    explicit PreloadRecorder(std::vector<std::string>& out) : preloaded(out) {}
    void preloadEffect(const std::string& path) override { preloaded.push_back(path); }

private:
    std::vector<std::string>& preloaded;
};

class PlayAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before a test starts its screen, so the sounds asked for during set-up are
        // recorded.
        engine::AudioEngine::getInstance()->setBackend(std::make_unique<PreloadRecorder>(paths));
    }
    // Takes the recorder out while paths still exists, since the audio engine outlives the
    // fixture.
    void TearDown() override { engine::AudioEngine::getInstance()->setBackend(nullptr); }

    bool preloaded(const std::string& file) const {
        return std::any_of(paths.begin(), paths.end(), [&](const std::string& path) {
            // Matches the end of the path, so "a/b.mp3" counts for "b.mp3". The size test comes
            // first because the unsigned subtraction would wrap for a shorter path.
            return path.size() >= file.size() &&
                   path.compare(path.size() - file.size(), file.size(), file) == 0;
        });
    }

    std::vector<std::string> paths;
};

} // namespace

TEST_F(PlayAssetsTest, ABossWaveHasEveryBossSheetAndLineReadyOnceSetUp) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const PlayAssets::BossWave& boss : PlayAssets::bossWaves) {
        // The table counts from 0 and the screen names from 1: zone 0 and wave 4 give "wave:1-5".
        std::string screen =
            "wave:" + std::to_string(boss.zone + 1) + "-" + std::to_string(boss.wave + 1);
        SCOPED_TRACE(screen);
        // Sounds recorded for the previous boss must not count for this one.
        paths.clear();
        HeadlessDriver driver;
        // No step follows before the checks, so everything must be ready from the set-up alone.
        ASSERT_TRUE(driver.startScreen(screen));
        for (const char* sheet : boss.sheets) {
            // An entry may be null, and there is nothing to look up for it.
            if (sheet != nullptr) {
                EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(sheet)) << sheet;
            }
        }
        for (const char* line : PlayAssets::bossSounds)
            EXPECT_TRUE(preloaded(line)) << line;
        BossLineSet::forEachFile(
            [&](const std::string& line) { EXPECT_TRUE(preloaded(line)) << line; });
    }
}

TEST_F(PlayAssetsTest, ASurvivalRunHasItsSceneryAndTheSharedSoundsReadyOnceSetUp) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.startScreen("survival:hard"));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : PlayAssets::survivalSheets)
        EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded(sheet)) << sheet;
    for (const char* sound : PlayAssets::sharedSounds)
        EXPECT_TRUE(preloaded(sound)) << sound;
}

// While the mid-wave screen shows, the wave its go button starts is got ready a slice a frame:
// its own sheets read (the shared ones are held from start-up), its boss's lines readied, so the
// frame that builds the wave reads no file. What it got ready is what the wave then shows.
TEST_F(PlayAssetsTest, TheMidWaveScreenGetsTheNextWaveReadyWhileItShows) {
    HeadlessDriver driver;
    GameState::getInstance()->levelWaveUnlocked[0][4] = true;
    ASSERT_TRUE(driver.startScreen("midwave"));
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    driver.step(1);
    engine::Texture* boss = cache->textureOfSheet("sprite_boss1");
    ASSERT_NE(boss, nullptr);
    boss->retain();
    EXPECT_FALSE(boss->hasPixels()) << "nothing is read all at once";
    // The sounds held for the whole run come first, one a frame.
    driver.step(400);
    EXPECT_TRUE(engine::Preparation::isDone());
    EXPECT_TRUE(boss->hasPixels());
    for (const char* line : PlayAssets::bossSounds)
        EXPECT_TRUE(preloaded(line)) << line;

    driver.runScene(LevelSceneFactory::getLevelScene(0, 4));
    driver.step(2);
    engine::SpriteFrame* bossFrame = nullptr;
    for (const std::string& name : cache->getFrameNames())
        if (name.rfind("boss1", 0) == 0) bossFrame = cache->getSpriteFrameByName(name);
    ASSERT_NE(bossFrame, nullptr);
    EXPECT_EQ(bossFrame->getTexture(), boss) << "the wave draws from the pixels read ahead";
    boss->release();
}

// The mid-wave screen drops the frames nothing shows; the sheets every wave shares come back
// from the pixels held since start-up, never from their files again.
TEST_F(PlayAssetsTest, SheetsEveryWaveSharesAreReadOncePerRunWhateverTheMidWaveScreenDrops) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.startScreen("wave:1-1"));
    driver.step(5);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::Texture* cats = cache->getSpriteFrameByName("standardNormalWalk1")->getTexture();
    ASSERT_TRUE(cats->hasPixels());
    driver.runLayer(MidWaveScene::create());
    driver.step(5);
    EXPECT_FALSE(cache->hasSpriteFrame("standardNormalWalk1")) << "dropped: nothing shows it";
    driver.runScene(LevelSceneFactory::getLevelScene(0, 1));
    driver.step(2);
    EXPECT_EQ(cache->getSpriteFrameByName("standardNormalWalk1")->getTexture(), cats);
    EXPECT_TRUE(cats->hasPixels());
}

// In the browser the later parts of the pack come while the game runs: a file still on its way
// is left for a later frame, neither reported missing nor given up on, and is got ready once it
// is here.
TEST_F(PlayAssetsTest, WhatIsStillOnItsWayIsGotReadyOnceItComes) {
    bool arrived = false;
    // The zone's boss part is still coming: its sheet and every line that names a boss.
    auto arrival = [&arrived](const std::string& name) {
        return arrived || name.find("boss") == std::string::npos ? 1.0F : 0.0F;
    };
    HeadlessDriver driver;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setArrivalCheck(arrival);
    GameState::getInstance()->levelWaveUnlocked[0][4] = true;
    ASSERT_TRUE(driver.startScreen("midwave"));
    driver.step(400);
    EXPECT_FALSE(engine::Preparation::isDone()) << "the boss's part is not here yet";
    EXPECT_TRUE(files->getMissing().empty()) << files->getMissing().front();
    for (const char* line : PlayAssets::bossSounds)
        EXPECT_FALSE(preloaded(line)) << line;
    arrived = true;
    driver.step(400);
    EXPECT_TRUE(engine::Preparation::isDone());
    EXPECT_TRUE(files->getMissing().empty()) << files->getMissing().front();
    for (const char* line : PlayAssets::bossSounds)
        EXPECT_TRUE(preloaded(line)) << line;
    files->setArrivalCheck(nullptr);
}
