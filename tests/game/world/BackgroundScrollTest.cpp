// How the background chain is laid, moves, hands over and ends a career wave.
#include "game/world/SceneryFixture.h"

#include "framework/GameSprite.h"
#include "hud/NextLevelArrow.h"
#include "waves/zone1/wave1/Zone1Wave1BackgroundController.h"
#include "world/BackgroundSectionData.h"
#include "world/ListBackgroundController.h"
#include "world/RoadSectionData.h"
#include "world/SuburbanRoadController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

class BackgroundScrollTest : public ::testing::Test {
protected:
    // Speed is in points per frame: at 1.0, stepping 317 frames moves the street 317 points left.
    Scenery runZone1Wave1(float speed) {
        return runScenery(driver, Zone1Wave1BackgroundController::create(),
                          SuburbanRoadController::create(), speed);
    }
    // Relies on backgroundPieces() listing the street from left to right. Gives null for the
    // leftmost piece and for one no longer on the street.
    BackgroundSection* leftNeighbour(BackgroundSection* piece) {
        std::vector<BackgroundSection*> pieces = backgroundPieces(driver);
        auto at = std::find(pieces.begin(), pieces.end(), piece);
        return at == pieces.begin() || at == pieces.end() ? nullptr : *(at - 1);
    }
    // A piece is placed its overhang to the left of its slot, so adding the overhang back gives
    // the point where it joins the chain. The second piece of wave 1-1 stands at 80 with an
    // overhang of 38, which is slot 118.
    float slotOf(const BackgroundSection* piece) {
        return piece->getPositionX() + piece->getBackgroundSectionData()->overhang;
    }

    // Declared before state, so the driver is constructed before the game state is fetched.
    HeadlessDriver driver;
    GameState* state = GameState::getInstance();
};

TEST_F(BackgroundScrollTest, Zone1Wave1IsLaidFromItsStartAcrossTwoScreens) {
    runZone1Wave1(1.0f);
    std::vector<BackgroundSection*> pieces = backgroundPieces(driver);
    ASSERT_EQ(pieces.size(), 6u);
    // The list starts at slot -55, and the first piece's overhang of 38 moves its picture to -93.
    // Its width of 211 includes that overhang, so the next slot is -93 + 211 = 118.
    EXPECT_EQ(pieces[0]->getPositionX(), -93);
    EXPECT_EQ(slotOf(pieces[1]), 118);
    EXPECT_EQ(pieces[1]->getPositionX(), 80);
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        const BackgroundSectionData* before = pieces[i - 1]->getBackgroundSectionData();
        EXPECT_EQ(slotOf(pieces[i]), pieces[i - 1]->getPositionX() + before->width);
        EXPECT_EQ(pieces[i]->getPositionY(), 180 + 11);
    }
    // The chain stops once a slot starts two screens to the right.
    EXPECT_LT(slotOf(pieces[4]), 640);
    EXPECT_GE(slotOf(pieces[5]), 640);
    EXPECT_EQ(std::string(pieces[0]->getBackgroundSectionData()->baseName), "detachedHouseA");
    EXPECT_EQ(pieces[0]->getGameSprite()->getAnchorPoint().y, 1);
    // The box leaves out the overhang: it begins 38 points in and covers the remaining 173 of the
    // 211.
    const engine::Rect& box = pieces[0]->getGameSprite()->getCollisionBox();
    EXPECT_EQ(box.origin.x, 38);
    EXPECT_EQ(box.size.width, 211 - 38);
    EXPECT_EQ(box.size.height, 50);
    EXPECT_EQ(driver.findAll<RoadSection>().size(), 16u);
}

TEST_F(BackgroundScrollTest, PiecesFurtherLeftAreDrawnOverTheirRightNeighboursAndOverTheRoad) {
    runZone1Wave1(1.0f);
    // Stepping first shows that the draw order follows the moving position and isn't just set when
    // a piece is laid. After five frames the first piece is at -98 and has order 1098.
    driver.step(5);
    int lowestBackground = 1 << 30;
    for (BackgroundSection* piece : backgroundPieces(driver)) {
        EXPECT_EQ(piece->getLocalZOrder(), static_cast<int>(1000 - piece->getPositionX()));
        lowestBackground = std::min(lowestBackground, piece->getLocalZOrder());
    }
    for (RoadSection* piece : roadPieces(driver)) {
        EXPECT_EQ(piece->getLocalZOrder(), static_cast<int>(-piece->getPositionX()));
        EXPECT_LT(piece->getLocalZOrder(), lowestBackground);
    }
}

TEST_F(BackgroundScrollTest, APieceIsReplacedOnlyOnce200PointsPastTheLeftEdge) {
    Scenery s = runZone1Wave1(1.0f);
    BackgroundSection* first = backgroundPieces(driver).front();
    // Keeps the piece alive after the controller removes it, so that its parent can still be asked
    // for. Balanced by the release at the end.
    first->retain();
    // -93 - 317 = -410: still one point short of -211 - 200.
    driver.step(317);
    EXPECT_NE(first->getParent(), nullptr);
    EXPECT_EQ(backgroundPieces(driver).size(), 6u);
    // Taken before the swap, because afterwards getLastSection() returns the new piece.
    BackgroundSection* lastBefore = s.background->getLastSection();
    driver.step(1);
    EXPECT_EQ(first->getParent(), nullptr);
    std::vector<BackgroundSection*> pieces = backgroundPieces(driver);
    ASSERT_EQ(pieces.size(), 6u);
    // The new piece joins on the right of the one that was last.
    EXPECT_EQ(pieces.back(), s.background->getLastSection());
    // Both positions are read after the same frame, so the movement of that frame cancels out.
    EXPECT_EQ(slotOf(pieces.back()),
              lastBefore->getPositionX() + lastBefore->getBackgroundSectionData()->width);
    first->release();
}

TEST_F(BackgroundScrollTest, TheWaveEndsOnceWhenTheLastPieceReachesTheRightEdge) {
    Scenery s = runZone1Wave1(1.0f);
    // Both flags are raised here so that finding them false later proves the wave's end cleared
    // them.
    state->waveInProgress = true;
    state->shootingEnabled = true;
    int frames = 0;
    // The arrow as it was on the last frame before the end (the tally then takes it away).
    engine::Node* arrowParent = nullptr;
    engine::Vec2 arrowAt;
    int arrowZ = 0;
    // The frame cap ends the loop if the wave doesn't. The distance reads 320 before anything
    // moves, so 3569 is due after about 3249 frames at one point each.
    while (s.endCalls() == 0 && frames < 4000) {
        std::vector<NextLevelArrow*> shown = driver.findAll<NextLevelArrow>();
        if (shown.size() == 1) {
            arrowParent = shown[0]->getParent();
            arrowAt = shown[0]->getPosition();
            arrowZ = shown[0]->getLocalZOrder();
        }
        driver.step(1);
        ++frames;
        // No arrow until the last piece is on the street.
        if (frames == 2000) {
            EXPECT_TRUE(driver.findAll<NextLevelArrow>().empty());
        }
    }
    ASSERT_EQ(s.endCalls(), 1);
    EXPECT_EQ(s.distance(), 3569);
    BackgroundSection* last = s.background->getLastSection();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(std::string(last->getBackgroundSectionData()->baseName), "parkMid");
    EXPECT_EQ(last->getPositionX() + last->getBackgroundSectionData()->width, 320);
    EXPECT_EQ(state->playerWalkSpeed, 1.0f);
    // The world's speed of 1.0 has passed to the player: the street stands still while the walk
    // speed takes over the same value.
    EXPECT_EQ(state->scrollSpeed, 0);
    EXPECT_FALSE(state->waveInProgress);
    EXPECT_FALSE(state->shootingEnabled);
    EXPECT_TRUE(state->levelWavePlayed[0][0]);
    // The way out is marked on the last piece, near its right end.
    EXPECT_EQ(arrowParent, last);
    // The arrow is a child of the last piece, so this is measured from that piece and not from the
    // screen.
    EXPECT_EQ(arrowAt.x, 207 - 10);
    // The pieces of this wave are laid at 180 + 11, so taking off 11 again puts the arrow 25
    // points below the 180 line.
    EXPECT_EQ(arrowAt.y, -25 - 11);
    EXPECT_EQ(arrowZ, 6000);

    // Standing still, and even if the world moved again, the wave never ends a second time.
    driver.step(60);
    EXPECT_EQ(last->getPositionX() + last->getBackgroundSectionData()->width, 320);
    state->scrollSpeed = 1.0f;
    driver.step(60);
    EXPECT_EQ(s.endCalls(), 1);
}

TEST_F(BackgroundScrollTest, AStandingWorldNeverEndsTheWave) {
    Scenery s = runZone1Wave1(0.0f);
    std::vector<BackgroundSection*> before = backgroundPieces(driver);
    driver.step(3600);
    EXPECT_EQ(s.endCalls(), 0);
    // Compares pointers, so a piece swapped for an identical one would fail too.
    EXPECT_EQ(backgroundPieces(driver), before);
    EXPECT_EQ(before.front()->getPositionX(), -93);
}

TEST_F(BackgroundScrollTest, NothingMovesWhilePaused) {
    Scenery s = runZone1Wave1(1.0f);
    state->paused = true;
    driver.step(100);
    EXPECT_EQ(backgroundPieces(driver).front()->getPositionX(), -93);
    EXPECT_EQ(roadPieces(driver).front()->getPositionX(), 0);
    EXPECT_EQ(s.distance(), 320);
    state->paused = false;
    // A single frame after the pause moves a single point: the 100 paused frames aren't caught up.
    driver.step(1);
    EXPECT_EQ(backgroundPieces(driver).front()->getPositionX(), -94);
}

// Pieces with fractional sizes, laid from a fractional start.
const BackgroundSectionData narrowPiece = {"level_zone1_wave1", "parkMid", 1, 0.5f, 60.25f, 0};
const BackgroundSectionData widePiece = {"level_zone1_wave1", "parkGate", 1, 3.75f, 97.6f, 0};

// Wraps, so new pieces keep coming for the whole run. The order joins narrow to wide, wide to wide
// and wide to narrow, and the wrap joins narrow to narrow.
class FractionalController final : public ListBackgroundController {
public:
    FractionalController() {
        setList({&narrowPiece, &widePiece, &widePiece, &narrowPiece});
        wraps = true;
        startX = -55.7f;
    }
};

TEST_F(BackgroundScrollTest, SlotsStartOnWholePointsWhateverTheSizes) {
    auto* controller = engine::createAutoreleased<FractionalController>();
    runScenery(driver, controller, nullptr, 1.0f);
    // Truncated towards zero, not down.
    EXPECT_EQ(slotOf(backgroundPieces(driver).front()), -55);
    // A piece is new when the frame before did not have it: a piece that left is freed, and a
    // later one may be given its address.
    std::set<BackgroundSection*> before;
    int checked = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        std::vector<BackgroundSection*> now = backgroundPieces(driver);
        for (BackgroundSection* piece : now) {
            if (before.count(piece) != 0) continue;
            float slot = slotOf(piece);
            EXPECT_EQ(slot, std::trunc(slot)) << "piece " << checked;
            // Joined to its left neighbour: its slot is where that one's picture ends, less the
            // fraction cut off.
            if (BackgroundSection* left = leftNeighbour(piece)) {
                float end = left->getPositionX() + left->getBackgroundSectionData()->width;
                EXPECT_EQ(slot, std::trunc(end)) << "piece " << checked;
            }
            ++checked;
        }
        before = std::set<BackgroundSection*>(now.begin(), now.end());
        driver.step(1);
    }
    EXPECT_GT(checked, 20);
}

} // namespace
