// Start-up fixes the logical screen and the frame rate; the background freezes the game.
#include "support/HeadlessDriver.h"

#include "app/GameApplication.h"
#include "app/Screens.h"
#include "framework/GameArea.h"
#include "framework/TimeKeeper.h"
#include "level/EnemySpawner.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"

#include <gtest/gtest.h>

namespace {

TEST(GameApplicationTest, TheDesignIs320WideAnd180To220High) {
    struct Case {
        float width, height, designHeight;
    };
    const Case cases[] = {{1920, 1080, 180}, {1280, 800, 200}, {1024, 768, 220},
                          {2400, 1080, 180}, {1680, 720, 180}, {16384, 16, 180}};
    for (const Case& c : cases) {
        HeadlessDriver driver(HeadlessDriver::Options{{c.width, c.height}, false});
        ASSERT_TRUE(driver.startScreen("gallery"));
        engine::Director* director = engine::Director::getInstance();
        EXPECT_EQ(director->getVisibleSize(), engine::Size(320, c.designHeight)) << c.width;
        EXPECT_EQ(director->getAnimationInterval(), 1.0 / 60);
        EXPECT_FALSE(director->isDisplayStats());
        EXPECT_EQ(director->getProjection(), engine::Projection::TWO_D);
    }
}

TEST(GameApplicationTest, TheBackgroundStopsTheWaveAndTheMusicAndTheForegroundGoesOn) {
    HeadlessDriver driver;
    GameApplication app([] { return Screens::createLayer("wave:1-1"); });
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    driver.step(300);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    std::string track(audio->getBackgroundMusicFile());
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    std::vector<EnemySpawner*> spawners = GameArea::childrenOfKind<EnemySpawner>();
    ASSERT_EQ(spawners.size(), 1u);
    float distance = spawners.front()->getDistanceTravelled();
    double time = TimeKeeper::getInstance()->getTime();

    app.applicationDidEnterBackground();
    driver.step(120);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(spawners.front()->getDistanceTravelled(), distance);
    EXPECT_EQ(TimeKeeper::getInstance()->getTime(), time);

    driver.clearSounds();
    app.applicationWillEnterForeground();
    driver.step();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicFile(), track);
    for (const engine::AudioCall& call : driver.sounds())
        EXPECT_NE(call.kind, engine::AudioCall::Kind::MUSIC_PLAY) << call.file;
    EXPECT_EQ(spawners.front()->getDistanceTravelled(), distance + 1);
}

} // namespace
