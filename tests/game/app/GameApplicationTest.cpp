// Start-up fixes the logical screen and the frame rate; the background freezes the game.
#include "support/HeadlessDriver.h"

#include "app/GameApplication.h"
#include "app/Screens.h"
#include "framework/GameArea.h"
#include "framework/TimeKeeper.h"
#include "level/EnemySpawner.h"
#include "menus/KMenu.h"
#include "menus/MapMenuScene.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/View.h"

#include <gtest/gtest.h>

namespace {

// Starts GameApplication inside the test process on a HeadlessDriver, which steps the frames and
// records the sounds, and reads the outcome from the engine's Director and AudioEngine. The tests
// call the application's own entry points as the platform would: launch, enter background, enter
// foreground, frame resized. Launch has to come first, since it sets up the layout and the first
// screen that the later calls act on.
TEST(GameApplicationTest, TheDesignIs320WideAnd180To220High) {
    struct Case {
        float width, height, designHeight;
    };
    // The height is 320 * height / width, held between 180 and 220: 1024x768 would give 240 and
    // stops at 220. The 16384x16 strip would give about 0.3 and still gets 180.
    const Case cases[] = {{1920, 1080, 180}, {1280, 800, 200}, {1024, 768, 220},
                          {2400, 1080, 180}, {1680, 720, 180}, {16384, 16, 180}};
    for (const Case& c : cases) {
        // The layout is settled at start-up, so a new driver is made for each shape.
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
    // Five seconds at 60 frames a second, so that the wave and its music are well under way before
    // they are stopped.
    driver.step(300);
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    std::string track(audio->getBackgroundMusicFile());
    ASSERT_TRUE(audio->isBackgroundMusicPlaying());
    std::vector<EnemySpawner*> spawners = GameArea::childrenOfKind<EnemySpawner>();
    // Has to stop the test on failure, because front() on an empty list is undefined.
    ASSERT_EQ(spawners.size(), 1u);
    float distance = spawners.front()->getDistanceTravelled();
    double time = TimeKeeper::getInstance()->getTime();

    app.applicationDidEnterBackground();
    // The driver goes on stepping for two seconds' worth of frames; the distance and the clock
    // must not move at all, so they are compared exactly.
    driver.step(120);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(spawners.front()->getDistanceTravelled(), distance);
    EXPECT_EQ(TimeKeeper::getInstance()->getTime(), time);

    // Cleared just before the return, so that a MUSIC_PLAY found afterwards would mean the track
    // was started anew and not resumed.
    driver.clearSounds();
    app.applicationWillEnterForeground();
    driver.step();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicFile(), track);
    for (const engine::AudioCall& call : driver.sounds())
        EXPECT_NE(call.kind, engine::AudioCall::Kind::MUSIC_PLAY) << call.file;
    // One frame adds one unit of distance: the 120 frames spent in the background are not caught
    // up.
    EXPECT_EQ(spawners.front()->getDistanceTravelled(), distance + 1);
}

TEST(GameApplicationTest, AReshapedFrameLaysOutTheNextScreenAndTheRunningOneKeepsItsLayout) {
    // A phone turned from a 4:3 tablet's shape to a 19.5:9 one, and a replay, which keeps the
    // recorded run's layout whatever shows it.
    for (bool replay : {false, true}) {
        HeadlessDriver driver(HeadlessDriver::Options{{1024, 768}, false});
        GameApplication app([] { return Screens::createLayer("wave:1-1"); });
        // Pins the layout to the recorded shape. It is set before launch, so the first screen is
        // laid out by it as well.
        if (replay) app.setLayoutFrameSize({1024, 768});
        ASSERT_TRUE(app.applicationDidFinishLaunching());
        driver.step(2);
        engine::Director* director = engine::Director::getInstance();
        ASSERT_EQ(director->getVisibleSize(), engine::Size(320, 220));

        // The view's new size alone is not enough; the application is told through
        // applicationFrameResized, and even then the running wave keeps its 220.
        director->getView()->setFrameSize({2532, 1170});
        app.applicationFrameResized();
        driver.step(30);
        EXPECT_EQ(director->getVisibleSize(), engine::Size(320, 220)) << "the wave is not rebuilt";
        KMenu::showScreen(MapMenuScene::create());
        driver.step();
        // 2532x1170 would give about 148 and is raised to 180. With the pinned 1024x768 the new
        // screen is laid out at 220 again.
        EXPECT_EQ(director->getVisibleSize(), engine::Size(320, replay ? 220 : 180)) << replay;
    }
}

} // namespace
