// The slow parallax backdrop and the gun shack's drag-scrolled tile wall.
#include "game/world/SceneryFixture.h"
#include "support/ManifestSheet.h"

#include "state/GameState.h"
#include "world/ParallaxBackground.h"
#include "world/TileBackground.h"

#include <gtest/gtest.h>

namespace {

class BackdropTest : public ::testing::Test {
protected:
    TileBackground* runTiles() {
        // Stand-in frames of the listed sizes until the asset pack is built.
        EXPECT_TRUE(ManifestSheet::ensure("menu_weaponSelect_ui"));
        TileBackground* tiles = nullptr;
        driver.runTestLevel(
            [&](TestLevel& level) { tiles = level.add(TileBackground::create(), 0, 180); });
        return tiles;
    }

    HeadlessDriver driver;
    GameState* state = GameState::getInstance();
};

TEST_F(BackdropTest, ABackdropDriftsAtAThirtiethOfTheWorld) {
    ParallaxBackground* backdrop = nullptr;
    driver.runTestLevel([&](TestLevel& level) {
        backdrop = level.add(ParallaxBackground::create(), 0, 193);
        GameState::getInstance()->scrollSpeed = 1.0f;
    });
    EXPECT_EQ(backdrop->getMovementRatio(), 0.033333335f);
    driver.step(300);
    EXPECT_NEAR(backdrop->getPositionX(), -10, 1e-3);
    state->paused = true;
    driver.step(60);
    EXPECT_NEAR(backdrop->getPositionX(), -10, 1e-3);
}

TEST_F(BackdropTest, AWallDraggedPastItsStartSpringsBackAQuarterOfTheOvershootPerFrame) {
    TileBackground* tiles = runTiles();
    driver.press(200, 100);
    driver.step(1);
    driver.drag(260, 100);
    driver.step(1);
    EXPECT_TRUE(tiles->isDragging());
    EXPECT_EQ(tiles->getPositionX(), 60);
    // Held still for a frame: the finger stops, so does the wall.
    driver.step(1);
    EXPECT_EQ(tiles->getVelocity(), 0);
    driver.release(260, 100);
    float x = tiles->getPositionX();
    for (int frame = 0; frame < 10; ++frame) {
        driver.step(1);
        EXPECT_FLOAT_EQ(tiles->getPositionX(), x * 0.75f);
        x = tiles->getPositionX();
    }
    EXPECT_GT(x, 0);
}

TEST_F(BackdropTest, AFlickCarriesOnAndStopsAtTheEndOfTheStrip) {
    TileBackground* tiles = runTiles();
    float leftmost = 320 - tiles->getStripWidth();
    ASSERT_LT(leftmost, 0);
    driver.press(300, 100);
    driver.step(1);
    // Four quick moves of 40 points leave the wall short of its end.
    for (int i = 1; i <= 4; ++i) {
        driver.drag(300 - 40 * i, 100);
        driver.step(1);
    }
    driver.release(140, 100);
    EXPECT_GT(tiles->getPositionX(), leftmost);
    float before = tiles->getPositionX();
    driver.step(1);
    EXPECT_LT(tiles->getPositionX(), before) << "the flick carries on after the release";
    driver.step(600);
    EXPECT_FLOAT_EQ(tiles->getPositionX(), leftmost);
}

TEST_F(BackdropTest, ATouchOverTheButtonsStartsNoDrag) {
    TileBackground* tiles = runTiles();
    driver.press(200, 80);
    driver.step(1);
    driver.drag(100, 80);
    driver.step(5);
    EXPECT_FALSE(tiles->isDragging());
    EXPECT_EQ(tiles->getPositionX(), 0);
    driver.release(100, 80);
}

TEST_F(BackdropTest, TheSurvivalWallHasMoreColumns) {
    float careerStrip = runTiles()->getStripWidth();
    state->gameMode = 1;
    TileBackground* survival = runTiles();
    driver.step(1);
    EXPECT_EQ(careerStrip, 14 * 40);
    EXPECT_EQ(survival->getStripWidth(), 23 * 40);
    // The sprite every object has, then two tiles a column, strip and decoration on both sides.
    EXPECT_EQ(survival->getChildrenCount(), 1u + 2u * (23u + 20u));
}

} // namespace
