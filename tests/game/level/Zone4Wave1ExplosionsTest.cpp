// The blasts that open zone 4 and the mechs that wait in the last zone.
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"

#include "enemies/EnemyMechPaws.h"
#include "enemies/LevelEnemy.h"
#include "enemies/boss5/Boss5Enemy.h"
#include "framework/GameArea.h"
#include "framework/GameSprite.h"
#include "level/LevelSceneFactory.h"
#include "state/GameState.h"
#include "waves/zone4/wave1/Zone4Wave1Explosions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>
#include <utility>

namespace {

TEST(Zone4Wave1ExplosionsTest, TwoChainsRunUpAndDownTheLeftEdgeThenAlongItEvenWhilePaused) {
    HeadlessDriver driver;
    driver.runTestLevel([](TestLevel& l) {
        l.add(Zone4Wave1Explosions::create(), 0, 106, 4800)->setDirection(1);
        l.add(Zone4Wave1Explosions::create(), 0, 74, 4800)->setDirection(-1);
    });
    GameState::getInstance()->paused = true;
    std::set<std::pair<float, float>> up, down;
    float height = 0;
    for (int frame = 0; frame < 300; ++frame) {
        for (Zone4Wave1Explosions* blast : GameArea::childrenOfKind<Zone4Wave1Explosions>()) {
            EXPECT_EQ(blast->getLocalZOrder(), 4800);
            height = blast->getGameSprite()->getBoundingBox().size.height;
            (blast->getDirection() == 1 ? up : down)
                .insert({blast->getPositionX(), blast->getPositionY()});
        }
        driver.step();
    }
    ASSERT_GT(height, 0);
    // Each blast goes once its animation has played, and animations wait for the pause to end.
    GameState::getInstance()->paused = false;
    driver.stepSeconds(1);
    EXPECT_TRUE(GameArea::childrenOfKind<Zone4Wave1Explosions>().empty());

    // Up the edge until the next blast would stick out of the top, then right past x = 100.
    float top = 106;
    while (top + height <= 180)
        top += 10;
    float bottom = 74;
    while (bottom >= 24)
        bottom -= 10;
    for (auto [chain, y, from] : {std::tuple{&up, top, 106.0f}, {&down, bottom, 74.0f}}) {
        std::set<std::pair<float, float>> expected;
        for (float v = from; v != y; v += (y > from ? 10 : -10))
            expected.insert({0, v});
        for (float x = 0; x <= 110; x += 10)
            expected.insert({x, y});
        EXPECT_EQ(*chain, expected) << "chain ending at y " << y;
    }
    long booms =
        std::count_if(driver.sounds().begin(), driver.sounds().end(),
                      [](const engine::AudioCall& c) { return c.file == "sfx_explode3.m4a"; });
    EXPECT_EQ(booms, static_cast<long>(up.size() + down.size()));
}

TEST(Zone5Wave1Test, FiveMechsStandReadyAndNoScriptedCatFollows) {
    HeadlessDriver driver;
    driver.runScene(LevelSceneFactory::getLevelScene(4, 0));
    std::set<std::pair<float, float>> at;
    for (EnemyMechPaws* mech : GameArea::childrenOfKind<EnemyMechPaws>())
        at.insert({mech->getPositionX(), mech->getPositionY()});
    EXPECT_EQ(at, (std::set<std::pair<float, float>>{
                      {400, 50}, {450, 60}, {450, 40}, {500, 70}, {500, 30}}));
    // Until the final boss lands and calls its own, nothing else comes.
    driver.stepSeconds(7);
    EXPECT_LE(GameArea::childrenOfKind<LevelEnemy>().size() -
                  GameArea::childrenOfKind<Boss5Enemy>().size(),
              5u);
}

} // namespace
