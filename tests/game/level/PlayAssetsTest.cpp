// A boss wave or a survival run has what it will show and say ready once it is set up, so the
// boss's later stages and lines, and the borrowed scenery, load nothing mid-play.
#include "support/HeadlessDriver.h"

#include "enemies/BossLineSet.h"
#include "level/PlayAssets.h"

#include "engine/AudioEngine.h"
#include "engine/SpriteFrameCache.h"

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
