// The endless streets of the survival runs and the title screen: their selection rules over a
// long run, and a street that never ends.
#include "game/world/SceneryFixture.h"

#include "menus/ModeSelectBackgroundController.h"
#include "survival/SurvivalEasyBackgroundController.h"
#include "survival/SurvivalFizzleBopModeBackgroundController.h"
#include "survival/SurvivalHardBackgroundController.h"
#include "survival/SurvivalHardBackgroundSectionData.h"
#include "survival/SurvivalNormalBackgroundController.h"
#include "world/BackgroundSectionData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

namespace {

constexpr int longRun = 20000;

// A null piece becomes "none", which is neither a corner nor a half, so it can also stand for the
// time before the first draw.
std::string nameOf(const BackgroundSectionData* piece) {
    return piece != nullptr ? piece->baseName : "none";
}

bool isCorner(const std::string& name) {
    return name.find("Corner") != std::string::npos;
}
// Halves are told by the last letter of the name: A and C are left halves, B and D right ones.
// Corners count as neither. The name must not be empty, since `back()` is undefined on an empty
// string.
bool isLeftHalf(const std::string& name) {
    return !isCorner(name) && (name.back() == 'A' || name.back() == 'C');
}
bool isRightHalf(const std::string& name) {
    return !isCorner(name) && (name.back() == 'B' || name.back() == 'D');
}
// Works for a controller type that has a static `create` and the three calls used here. The seed
// is set before the controller is created, which makes the drawn street the same on every run. It
// checks each piece against the one before it and counts the distance between corners.
template <typename T> void checkTerraceStreet(const char* label) {
    srand48(7);
    T* controller = T::create();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->wrapBackground());
    EXPECT_EQ(controller->getStartX(), -55);
    std::string last = "none";
    // Starts far above the limit so that a corner may come first. Adding the 20,000 draws to it
    // still stays well inside an int.
    int sinceCorner = 1 << 20;
    std::map<std::string, int> seen;
    for (int i = 0; i < longRun; ++i) {
        std::string piece = nameOf(controller->getNextBackgroundSectionData());
        ++seen[piece];
        if (isCorner(piece)) {
            // Counts the pieces between two corners: after a corner at draw 10, draws 11 to 14
            // bring the count to 4, so draw 15 is the earliest that may be a corner again.
            EXPECT_GE(sinceCorner, 4) << label << " corner at " << i;
            sinceCorner = 0;
        } else {
            ++sinceCorner;
        }
        if (isLeftHalf(last)) {
            EXPECT_FALSE(isLeftHalf(piece)) << label << " " << last << " then " << piece;
        }
        // A right half may not follow another right half or a corner, as neither leaves a left
        // half open for it to complete.
        if (isRightHalf(last) || isCorner(last)) {
            EXPECT_FALSE(isRightHalf(piece)) << label << " " << last << " then " << piece;
        }
        last = piece;
    }
    // All twelve pieces turn up, corners included.
    EXPECT_EQ(seen.size(), 12u) << label;
    EXPECT_GT(seen["redTerraceACorner"], 0) << label;
}

TEST(SurvivalSceneryTest, EasyKeepsCornersApartAndPairsTheTerraceHalves) {
    checkTerraceStreet<SurvivalEasyBackgroundController>("easy");
}

TEST(SurvivalSceneryTest, TheCameoStreetFollowsTheSameRule) {
    checkTerraceStreet<SurvivalFizzleBopModeBackgroundController>("cameo");
}

// Follows the street as a small state machine: a start or a middle leaves a dock open, and then
// only a middle or an end may come next. With no dock open, neither of those two may appear.
TEST(SurvivalSceneryTest, HardClosesEveryDockItStarts) {
    using D = SurvivalHardBackgroundSectionData;
    srand48(3);
    SurvivalHardBackgroundController* controller = SurvivalHardBackgroundController::create();
    EXPECT_EQ(controller->getListLength(), 7);
    EXPECT_EQ(controller->getStartX(), -15);
    const BackgroundSectionData* last = nullptr;
    int docks = 0;
    int longestDock = 0;
    int dockLength = 0;
    for (int i = 0; i < longRun; ++i) {
        const BackgroundSectionData* piece = controller->getNextBackgroundSectionData();
        ASSERT_NE(piece, nullptr);
        // Pieces are compared by address, since each kind is a single static object. `last` is
        // null at first, so the street begins with no dock open.
        bool inDock = last == &D::hangarDockStart || last == &D::hangarDockMid;
        if (inDock) {
            EXPECT_TRUE(piece == &D::hangarDockMid || piece == &D::hangarDockEnd)
                << nameOf(last) << " then " << nameOf(piece);
        } else {
            EXPECT_NE(piece, &D::hangarDockMid) << "a dock middle without a start";
            EXPECT_NE(piece, &D::hangarDockEnd) << "a dock end without a start";
        }
        if (piece == &D::hangarDockStart) {
            ++docks;
            dockLength = 0;
        }
        // Only middles are counted, from zero at each start: start, middle, middle, middle, end
        // gives 3, the least that the longest dock must reach.
        if (piece == &D::hangarDockMid) longestDock = std::max(longestDock, ++dockLength);
        last = piece;
    }
    // Without this floor the dock rules could pass simply because hardly any docks were drawn.
    EXPECT_GT(docks, 100);
    EXPECT_GE(longestDock, 3);
}

TEST(SurvivalSceneryTest, NormalDrawsFromAllItsShops) {
    srand48(5);
    SurvivalNormalBackgroundController* controller = SurvivalNormalBackgroundController::create();
    EXPECT_EQ(controller->getStartX(), -30);
    std::map<std::string, int> seen;
    for (int i = 0; i < 2000; ++i)
        ++seen[nameOf(controller->getNextBackgroundSectionData())];
    EXPECT_EQ(seen.size(), 8u);
}

// Holds a function and not a finished controller, because the parameter list is built when tests
// are registered, before a test has its driver. The controller is made inside the test body
// instead.
struct EndlessStreet {
    const char* name;
    BackgroundController* (*make)();
};

// Gives the various `create` functions one common signature by converting the result to the base
// pointer, so they all fit in the `EndlessStreet` table.
template <typename T> BackgroundController* make() {
    return T::create();
}

class EndlessStreetTest : public ::testing::TestWithParam<EndlessStreet> {};

TEST_P(EndlessStreetTest, NeverEndsAndStaysJoined) {
    HeadlessDriver driver;
    Scenery s = runScenery(driver, GetParam().make(), nullptr, 4.0f);
    for (int frame = 0; frame < 1500; ++frame) {
        driver.step(1);
        // Looks at the street on frames 0, 50, 100 and so on up to 1450, which makes 30 checks.
        if (frame % 50 != 0) continue;
        std::vector<BackgroundSection*> pieces = backgroundPieces(driver);
        ASSERT_GE(pieces.size(), 2u);
        // The street covers the screen, each piece starting where its left neighbour's slot
        // ends.
        EXPECT_LE(pieces.front()->getPositionX(), 0);
        const BackgroundSection* last = pieces.back();
        EXPECT_GE(last->getPositionX() + last->getBackgroundSectionData()->width, 320);
        for (std::size_t i = 1; i < pieces.size(); ++i) {
            const BackgroundSectionData* left = pieces[i - 1]->getBackgroundSectionData();
            // The overhang lets a piece reach left over its neighbour. With a left piece at -40
            // and 200 wide, the slot ends at 160, so a piece with an overhang of 5 must stand at
            // 155. The check relies on the pieces being listed from left to right.
            EXPECT_EQ(pieces[i]->getPositionX() + pieces[i]->getBackgroundSectionData()->overhang,
                      pieces[i - 1]->getPositionX() + left->width);
        }
    }
    EXPECT_EQ(s.endCalls(), 0);
}

// The last argument names each instance after its street in the test output. GoogleTest needs
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Streets, EndlessStreetTest,
    ::testing::Values(EndlessStreet{"TitleScreen", make<ModeSelectBackgroundController>},
                      EndlessStreet{"SurvivalEasy", make<SurvivalEasyBackgroundController>},
                      EndlessStreet{"SurvivalNormal", make<SurvivalNormalBackgroundController>},
                      EndlessStreet{"SurvivalHard", make<SurvivalHardBackgroundController>},
                      EndlessStreet{"Cameo", make<SurvivalFizzleBopModeBackgroundController>}),
    [](const ::testing::TestParamInfo<EndlessStreet>& info) { return info.param.name; });

} // namespace
