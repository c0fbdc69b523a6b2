// Every career wave builds from its row and plays; the factory picks the right one.
#include "support/HeadlessDriver.h"

#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "framework/VisualConstants.h"
#include "level/EnemySpawner.h"
#include "level/LevelSceneFactory.h"
#include "level/WaveScene.h"
#include "player/TomObject.h"
#include "state/GameState.h"
#include "waves/zone4/wave1/Zone4Wave1Explosions.h"
#include "world/ParallaxBackground.h"

#include "harness/RunReport.h"

#include "engine/FileUtils.h"
#include "engine/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds waves through the scene factory and checks the screen chosen, the music, the assets and
// where things are placed. A parameterised suite plays each row of its table, while plain tests
// cover pairs outside the career, a taller frame, the backdrops and the final zone. Zones and
// waves count from zero here but from one in the scene names, so zone 3 with wave 4 is
// Zone4Wave5Scene. Most checks read the running scene through GameArea, so the driver has to run a
// scene before they look.
struct Wave {
    int zone;
    int wave;
    const char* screen;
};

class EveryWave : public ::testing::TestWithParam<Wave> {};

TEST_P(EveryWave, BuildsAndPlaysTwentySecondsWithEveryAssetInPlace) {
    const Wave& w = GetParam();
    HeadlessDriver driver;
    engine::FileUtils::getInstance()->setStrictAssets(true);
    // Set before the factory is called, so whatever reads the current pair while the scene is
    // being built sees the one under test.
    GameState::getInstance()->currentZone = w.zone;
    GameState::getInstance()->currentWave = w.wave;
    driver.runScene(LevelSceneFactory::getLevelScene(w.zone, w.wave));
    EXPECT_EQ(RunReport::runningScreenName(), w.screen);
    EXPECT_EQ(GameState::getInstance()->scrollSpeed, 1.0f);
    // Where the pack comes in parts, the wave waits for the part holding the music it plays.
    auto music = std::find_if(driver.sounds().begin(), driver.sounds().end(), [](const auto& c) {
        // Stops at the first music played, so a later change of track does not affect the check.
        return c.kind == engine::AudioCall::Kind::MUSIC_PLAY;
    });
    // Has to be fatal, as the next line reads through the iterator.
    ASSERT_NE(music, driver.sounds().end());
    EXPECT_EQ(music->file, LevelSceneFactory::musicOf(w.zone, w.wave));
    // At sixty frames a second, 1200 frames are the twenty seconds in the test's name.
    driver.step(1200);
    // The message is only built when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(engine::FileUtils::getInstance()->getMissing().empty())
        << engine::FileUtils::getInstance()->getMissing().front();
}

// The screen becomes the end of the test's name. gtest wants these unique and free of spaces and
// punctuation, so two rows must not share a screen.
std::string waveName(const ::testing::TestParamInfo<Wave>& info) {
    return info.param.screen;
}

// Four zones of five waves and one wave for the final zone make 21 rows.
INSTANTIATE_TEST_SUITE_P(
    Career, EveryWave,
    ::testing::Values(
        Wave{0, 0, "Zone1Wave1Scene"}, Wave{0, 1, "Zone1Wave2Scene"}, Wave{0, 2, "Zone1Wave3Scene"},
        Wave{0, 3, "Zone1Wave4Scene"}, Wave{0, 4, "Zone1Wave5Scene"}, Wave{1, 0, "Zone2Wave1Scene"},
        Wave{1, 1, "Zone2Wave2Scene"}, Wave{1, 2, "Zone2Wave3Scene"}, Wave{1, 3, "Zone2Wave4Scene"},
        Wave{1, 4, "Zone2Wave5Scene"}, Wave{2, 0, "Zone3Wave1Scene"}, Wave{2, 1, "Zone3Wave2Scene"},
        Wave{2, 2, "Zone3Wave3Scene"}, Wave{2, 3, "Zone3Wave4Scene"}, Wave{2, 4, "Zone3Wave5Scene"},
        Wave{3, 0, "Zone4Wave1Scene"}, Wave{3, 1, "Zone4Wave2Scene"}, Wave{3, 2, "Zone4Wave3Scene"},
        Wave{3, 3, "Zone4Wave4Scene"}, Wave{3, 4, "Zone4Wave5Scene"},
        Wave{4, 0, "Zone5Wave1Scene"}),
    waveName);

TEST(LevelSceneFactoryTest, TheFinalZoneTakesAnyWaveAndPairsOutsideTheCareerGiveTheFirstWave) {
    HeadlessDriver driver;
    // Zone 4 ignores its wave number, so 3 still gives its only scene. An unknown zone, a wave
    // past the end and a negative zone each fall back to the first wave, and {2, 3} shows that a
    // valid pair is not caught by the fallback.
    const std::pair<std::pair<int, int>, const char*> cases[] = {{{4, 3}, "Zone5Wave1Scene"},
                                                                 {{7, 0}, "Zone1Wave1Scene"},
                                                                 {{0, 9}, "Zone1Wave1Scene"},
                                                                 {{-1, 0}, "Zone1Wave1Scene"},
                                                                 {{2, 3}, "Zone3Wave4Scene"}};
    for (const auto& [pair, screen] : cases) {
        driver.runScene(LevelSceneFactory::getLevelScene(pair.first, pair.second));
        driver.step();
        EXPECT_EQ(RunReport::runningScreenName(), screen) << pair.first << "/" << pair.second;
    }
}

TEST(WaveSceneTest, OnATallScreenThePlayAreaIsCentredAndTheStripAboveIsCovered) {
    HeadlessDriver driver(HeadlessDriver::Options{{1024, 768}});
    driver.runScene(LevelSceneFactory::getLevelScene(0, 0));
    GameArea* area = GameArea::getCurrentGameArea();
    ASSERT_NE(area, nullptr);
    EXPECT_FLOAT_EQ(area->getPositionY(), 20);
    GameObject* fill = nullptr;
    for (engine::Node* child : area->getChildren()) {
        auto* object = dynamic_cast<GameObject*>(child);
        // The fill is recognised by its height of 180 in the play area, and only if its sprite has
        // a frame to draw. If several children match, the last one is kept.
        if (object != nullptr && object->getGameSprite()->getSpriteFrame() != nullptr &&
            object->getPositionY() == 180)
            fill = object;
    }
    ASSERT_NE(fill, nullptr);
    engine::Rect box = fill->getGameSprite()->getBoundingBox();
    // The sprite's box is relative to its object, so the object's height of 180 is added before
    // converting from the area's space. With the area at 20, local 180 lies at 200 in the world:
    // the fill must begin no higher than that and reach at least 220, leaving no gap between.
    EXPECT_LE(area->convertToWorldSpace({0, 180 + box.getMinY()}).y, 200);
    EXPECT_GE(area->convertToWorldSpace({0, 180 + box.getMaxY()}).y, 220);
    EXPECT_GE(box.size.width, 320);
}

TEST(WaveSceneTest, TomTheBackdropsAndTheOpeningBlastsAreWhereTheirWavesPlaceThem) {
    struct Case {
        int zone, wave;
        const char* frame;
        std::vector<float> xs; // NAN: the first backdrop's width less one point
        float y;
        size_t explosions;
    };
    // NAN marks a place known only once the sheet is loaded: a first backdrop 480 wide would put
    // the second at 479, overlapping it by one point. The last row expects no backdrop, so its
    // null frame name is not looked up.
    const Case cases[] = {
        {1, 2, "bridgeBackdrop1", {0}, 193, 0},
        {2, 4, "rooftopBackdrop1", {-200}, 180, 0},
        {3, 0, "ruinedCityBackground1", {0, NAN}, 180, 2},
        {3, 4, "ruinedCityBackground1", {0, NAN}, 180, 0},
        {0, 0, nullptr, {}, 0, 0},
    };
    HeadlessDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << "/" << c.wave);
        driver.runScene(LevelSceneFactory::getLevelScene(c.zone, c.wave));
        GameArea* area = GameArea::getCurrentGameArea();
        ASSERT_NE(area, nullptr);
        std::vector<TomObject*> tom = GameArea::childrenOfKind<TomObject>();
        ASSERT_EQ(tom.size(), 1u);
        EXPECT_EQ(tom.front()->getPosition(), VisualConstants::tomPosition);
        std::vector<ParallaxBackground*> backdrops = GameArea::childrenOfKind<ParallaxBackground>();
        // Fatal because the loop below uses the same index for the backdrops and the expected
        // places.
        ASSERT_EQ(backdrops.size(), c.xs.size());
        for (size_t i = 0; i < backdrops.size(); ++i) {
            ParallaxBackground* b = backdrops[i];
            // NAN is not equal even to itself, so it has to be found with isnan rather than a
            // comparison.
            float x = std::isnan(c.xs[i])
                          ? backdrops[0]->getGameSprite()->getContentSize().width - 1
                          : c.xs[i];
            EXPECT_EQ(b->getPosition(), engine::Vec2(x, c.y));
            EXPECT_EQ(b->getLocalZOrder(), 0);
            // With the anchor at the top left, the position checked above is the backdrop's left
            // edge and top edge.
            EXPECT_EQ(b->getGameSprite()->getAnchorPoint(), engine::Vec2(0, 1));
            EXPECT_EQ(b->getGameSprite()->getSpriteFrame(),
                      engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(c.frame));
        }
        // Counted before any frame is stepped, so no blast has yet played out. The boss wave with
        // the same backdrop expects none, which ties the blasts to the wave rather than to the
        // scenery.
        EXPECT_EQ(GameArea::childrenOfKind<Zone4Wave1Explosions>().size(), c.explosions);
    }
}

TEST(WaveSceneTest, TheFinalZoneHasNoScript) {
    HeadlessDriver driver;
    driver.runScene(LevelSceneFactory::getLevelScene(4, 0));
    EXPECT_TRUE(GameArea::childrenOfKind<EnemySpawner>().empty());
    // The first wave is run in the same driver to show that the lookup does find a spawner where
    // there is one, so the empty result above means something.
    driver.runScene(LevelSceneFactory::getLevelScene(0, 0));
    driver.step();
    EXPECT_EQ(GameArea::childrenOfKind<EnemySpawner>().size(), 1u);
}

} // namespace
