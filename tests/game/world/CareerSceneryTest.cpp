// Every career wave's background list: how long it is, where it starts, whether it repeats, and
// for the waves that end by scenery, the distance at which the wave ends.
#include "game/world/SceneryFixture.h"
#include "support/ManifestSheet.h"

#include "waves/zone1/wave1/Zone1Wave1BackgroundController.h"
#include "waves/zone1/wave2/Zone1Wave2BackgroundController.h"
#include "waves/zone1/wave3/Zone1Wave3BackgroundController.h"
#include "waves/zone1/wave4/Zone1Wave4BackgroundController.h"
#include "waves/zone1/wave5/Zone1Wave5BackgroundController.h"
#include "waves/zone2/wave1/Zone2Wave1BackgroundController.h"
#include "waves/zone2/wave2/Zone2Wave2BackgroundController.h"
#include "waves/zone2/wave3/Zone2Wave3BackgroundController.h"
#include "waves/zone2/wave4/Zone2Wave4BackgroundController.h"
#include "waves/zone2/wave5/Zone2Wave5BackgroundController.h"
#include "waves/zone3/wave1/Zone3Wave1BackgroundController.h"
#include "waves/zone3/wave2/Zone3Wave2BackgroundController.h"
#include "waves/zone3/wave3/Zone3Wave3BackgroundController.h"
#include "waves/zone3/wave4/Zone3Wave4BackgroundController.h"
#include "waves/zone3/wave5/Zone3Wave5BackgroundController.h"
#include "waves/zone4/wave1/Zone4Wave1BackgroundController.h"
#include "waves/zone4/wave2/Zone4Wave2BackgroundController.h"
#include "waves/zone4/wave3/Zone4Wave3BackgroundController.h"
#include "waves/zone4/wave4/Zone4Wave4BackgroundController.h"
#include "waves/zone4/wave5/Zone4Wave5BackgroundController.h"
#include "waves/zone5/wave1/Zone5Wave1BackgroundController.h"
#include "world/BackgroundSectionData.h"
#include "world/ListBackgroundController.h"

#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct CareerWave {
    const char* name;
    ListBackgroundController* (*make)();
    int entries;
    float startX;
    bool wraps;
    // Distance into the wave at which the scenery ends it; 0 for waves the boss ends.
    float waveEnd;
    int listLength;
};

void PrintTo(const CareerWave& wave, std::ostream* out) {
    *out << "wave " << wave.name;
}

template <typename T> ListBackgroundController* make() {
    return T::create();
}

// clang-format off
const CareerWave careerWaves[] = {
    {"1-1", make<Zone1Wave1BackgroundController>, 20, -55, false, 3569, 20},
    {"1-2", make<Zone1Wave2BackgroundController>, 32, -5, false, 3728, 32},
    {"1-3", make<Zone1Wave3BackgroundController>, 16, -10, false, 4045, 16},
    {"1-4", make<Zone1Wave4BackgroundController>, 25, 0, false, 3750, 25},
    {"1-5", make<Zone1Wave5BackgroundController>, 12, -50, true, 0, 12},
    {"2-1", make<Zone2Wave1BackgroundController>, 31, -30, false, 5056, 31},
    {"2-2", make<Zone2Wave2BackgroundController>, 52, 0, false, 4882, 52},
    {"2-3", make<Zone2Wave3BackgroundController>, 33, 0, false, 4513, 33},
    {"2-4", make<Zone2Wave4BackgroundController>, 38, 0, false, 4612, 38},
    {"2-5", make<Zone2Wave5BackgroundController>, 28, -30, true, 0, 28},
    {"3-1", make<Zone3Wave1BackgroundController>, 90, 0, false, 5670, 90},
    {"3-2", make<Zone3Wave2BackgroundController>, 23, 0, false, 5314, 23},
    {"3-3", make<Zone3Wave3BackgroundController>, 40, 0, false, 6541, 40},
    {"3-4", make<Zone3Wave4BackgroundController>, 39, 0, false, 4967, 39},
    // A boss wave whose street still ends; the boss stops the world long before.
    {"3-5", make<Zone3Wave5BackgroundController>, 8, 0, false, 1813, 8},
    {"4-1", make<Zone4Wave1BackgroundController>, 64, -15, false, 5294, 64},
    {"4-2", make<Zone4Wave2BackgroundController>, 67, -40, false, 5230, 67},
    // Ends after its 38th entry although its list is longer.
    {"4-3", make<Zone4Wave3BackgroundController>, 38, -30, false, 4863, 63},
    {"4-4", make<Zone4Wave4BackgroundController>, 46, -50, false, 5659, 46},
    {"4-5", make<Zone4Wave5BackgroundController>, 9, -100, true, 0, 9},
    {"5-1", make<Zone5Wave1BackgroundController>, 6, -20, true, 0, 6},
};
// clang-format on

class CareerSceneryTest : public ::testing::TestWithParam<CareerWave> {
protected:
    HeadlessDriver driver;
};

TEST_P(CareerSceneryTest, ListStartAndEnd) {
    const CareerWave& wave = GetParam();
    ListBackgroundController* controller = wave.make();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getLastIndex() + 1, wave.entries);
    EXPECT_EQ(controller->getListLength(), wave.listLength);
    EXPECT_EQ(controller->getStartX(), wave.startX);
    EXPECT_EQ(controller->wrapBackground(), wave.wraps);

    // Stand-in frames of the listed sizes where the asset pack is not built yet; either way a
    // frame name the tables get wrong shows up as missing.
    for (int i = 0; i < controller->getListLength(); ++i)
        EXPECT_TRUE(ManifestSheet::ensure(controller->getListEntry(i)->sheet));
    engine::FileUtils::getInstance()->clearMissing();
    Scenery s = runScenery(driver, controller, nullptr, 1.0f);
    EXPECT_EQ(backgroundPieces(driver).front()->getPositionX() +
                  backgroundPieces(driver).front()->getBackgroundSectionData()->overhang,
              wave.startX);
    if (wave.wraps) {
        // Several times through the list, faster than a wave runs, and the street never ends.
        GameState::getInstance()->scrollSpeed = 5.0f;
        driver.step(2400);
        EXPECT_EQ(s.endCalls(), 0);
        EXPECT_GE(backgroundPieces(driver).size(), 2u);
        EXPECT_LT(backgroundPieces(driver).front()->getPositionX(), 0);
        EXPECT_GT(backgroundPieces(driver).back()->getPositionX(), 320);
    } else {
        int frames = 0;
        while (s.endCalls() == 0 && frames < 8000) {
            driver.step(1);
            ++frames;
        }
        EXPECT_EQ(s.endCalls(), 1);
        EXPECT_EQ(s.distance(), wave.waveEnd);
        EXPECT_EQ(s.background->getNextIndex(), wave.entries);
    }
    // Every piece's frames are in the asset pack under the names the tables use.
    for (const std::string& missing : engine::FileUtils::getInstance()->getMissing())
        ADD_FAILURE() << "missing " << missing;
}

INSTANTIATE_TEST_SUITE_P(AllCareerWaves, CareerSceneryTest, ::testing::ValuesIn(careerWaves),
                         [](const ::testing::TestParamInfo<CareerWave>& info) {
                             std::string name = std::string("Zone") + info.param.name;
                             name.replace(name.find('-'), 1, "Wave");
                             return name;
                         });

} // namespace
