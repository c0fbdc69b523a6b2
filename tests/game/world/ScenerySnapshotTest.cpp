// Renders the scenery of a few waves after ten seconds, to look at how the pieces join.
#include "game/world/SceneryFixture.h"

#include "waves/zone1/wave1/Zone1Wave1BackgroundController.h"
#include "waves/zone3/wave4/Zone3Wave4BackgroundController.h"
#include "waves/zone3/wave4/Zone3Wave4RoadController.h"
#include "waves/zone4/wave2/Zone4Wave2BackgroundController.h"
#include "waves/zone4/wave2/Zone4Wave2RoadController.h"
#include "world/SuburbanRoadController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// Holds functions that make the controllers rather than the controllers themselves: parameters are
// built when the tests are registered, before any test has set up its driver.
struct Snapshot {
    const char* name;
    BackgroundController* (*background)();
    RoadController* (*road)();
};

// Returns the base type so that every instance fits the pointer in Snapshot; a pointer to a
// function returning the derived type would not convert.
template <typename T> BackgroundController* makeBackground() {
    return T::create();
}
template <typename T> RoadController* makeRoad() {
    return T::create();
}

class ScenerySnapshotTest : public ::testing::TestWithParam<Snapshot> {};

TEST_P(ScenerySnapshotTest, After600Frames) {
    HeadlessDriver driver;
    runScenery(driver, GetParam().background(), GetParam().road(), 1.0f);
    // At one point a frame the world has moved 600 points.
    driver.step(600);
    std::string path = ::testing::TempDir() + "purrzap_world_" + GetParam().name + ".png";
    // Must stop the test on failure, since file_size throws when the file does not exist.
    ASSERT_TRUE(driver.screenshot(path)) << path;
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    std::cout << "scenery: " << path << "\n";
}

// The name serves both as test suffix and in the picture's file name, so it has to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Waves, ScenerySnapshotTest,
    ::testing::Values(Snapshot{"zone1_wave1", makeBackground<Zone1Wave1BackgroundController>,
                               makeRoad<SuburbanRoadController>},
                      Snapshot{"zone3_wave4", makeBackground<Zone3Wave4BackgroundController>,
                               makeRoad<Zone3Wave4RoadController>},
                      Snapshot{"zone4_wave2", makeBackground<Zone4Wave2BackgroundController>,
                               makeRoad<Zone4Wave2RoadController>}),
    [](const ::testing::TestParamInfo<Snapshot>& info) { return info.param.name; });

} // namespace
