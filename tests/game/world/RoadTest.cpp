// Road pieces: laid one point into each other, drawn in their cycle, replaced as they leave.
#include "game/world/SceneryFixture.h"

#include "waves/zone3/wave1/Zone3Wave1RoadController.h"
#include "waves/zone4/wave2/Zone4Wave2RoadController.h"
#include "waves/zone4/wave5/Zone4Wave5RoadController.h"
#include "world/RoadSectionData.h"
#include "world/SuburbanRoadController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class RoadTest : public ::testing::Test {
protected:
    // Names come out from left to right, because roadPieces sorts by x; the order in which the
    // pieces were created plays no part.
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (RoadSection* piece : roadPieces(driver))
            out.push_back(piece->getRoadSectionData()->baseName);
        return out;
    }
    // Checks every piece against its left neighbour: x plus overhang, the start of its slot, must
    // lie one point before the neighbour's right end. A left piece at 0 that is 60 wide puts the
    // next slot at 59. The loop starts at 1 because the leftmost piece has nothing to join.
    void expectJoined() {
        std::vector<RoadSection*> pieces = roadPieces(driver);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const RoadSectionData* left = pieces[i - 1]->getRoadSectionData();
            EXPECT_EQ(pieces[i]->getPositionX() + pieces[i]->getRoadSectionData()->overhang,
                      pieces[i - 1]->getPositionX() + left->width - 1)
                << "piece " << i;
        }
    }

    HeadlessDriver driver;
};

TEST_F(RoadTest, SixteenPiecesOverlapByOnePointAlongTheRoadLine) {
    runScenery(driver, nullptr, SuburbanRoadController::create(), 1.0f);
    std::vector<RoadSection*> pieces = roadPieces(driver);
    ASSERT_EQ(pieces.size(), 16u);
    EXPECT_EQ(pieces.front()->getPositionX(), 0);
    EXPECT_EQ(pieces[1]->getPositionX(), 59);
    EXPECT_EQ(pieces.front()->getPositionY(), 83);
    expectJoined();
}

TEST_F(RoadTest, TheRecreationDeckCyclesThroughItsFloorInOrder) {
    runScenery(driver, nullptr, Zone4Wave2RoadController::create(), 1.0f);
    // Eight, a strip, four, a strip and two make 16 names, so comparing the lists also fixes how
    // many pieces are laid.
    std::vector<std::string> expected(8, "recreationFloorA");
    expected.push_back("recreationFloorStrip");
    for (int i = 0; i < 4; ++i)
        expected.push_back("recreationFloorB");
    expected.push_back("recreationFloorStrip");
    expected.push_back("recreationFloorA");
    expected.push_back("recreationFloorA");
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(roadPieces(driver).front()->getPositionX(), -120);
}

TEST_F(RoadTest, ThePieceThatLeavesIsReplacedOnTheRightAndTheRoadStaysJoined) {
    RoadController* road = Zone4Wave5RoadController::create();
    runScenery(driver, nullptr, road, 3.0f);
    RoadSection* first = roadPieces(driver).front();
    // Keeps the piece alive after the road drops it, so that its parent can still be read at the
    // end.
    first->retain();
    // A piece is new when the frame before did not have it: a piece that left is freed, and a
    // later one may be given its address.
    std::vector<RoadSection*> before = roadPieces(driver);
    // Begins with the pieces already laid, and each newcomer adds one. The final check wants 30,
    // these 16 and 14 replacements, a little under the 2700 / 170 = 15.9 that the distance allows.
    std::size_t seen = before.size();
    for (int frame = 0; frame < 900; ++frame) {
        driver.step(1);
        std::vector<RoadSection*> now = roadPieces(driver);
        // Leaving and replacing fall within one step, so the count must hold after every frame and
        // not just at the end.
        EXPECT_EQ(now.size(), 16u);
        for (RoadSection* piece : now)
            if (std::find(before.begin(), before.end(), piece) == before.end()) ++seen;
        before = now;
    }
    expectJoined();
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(roadPieces(driver).back(), road->getLastSection());
    // 900 frames at 3 points is 2700 points, over fifteen 170-point pieces.
    EXPECT_GE(seen, 16u + 14u);
    // Balances the retain above, and comes after the last use of the pointer.
    first->release();
}

TEST_F(RoadTest, TheLobbyUsesOnlyItsFirstFloor) {
    runScenery(driver, nullptr, Zone3Wave1RoadController::create(), 1.0f);
    for (const std::string& name : names())
        EXPECT_EQ(name, "lobbyFloor");
}

} // namespace
