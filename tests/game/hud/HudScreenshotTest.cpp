#include "HudFixture.h"
#include "HudTestHelpers.h"

#include "hud/WaveStartNotification.h"

namespace {

// Renders the opening of a wave and the middle of one, on a wide and on a tall screen, for a
// look at the HUD; the pictures land in screenshots/ of the build folder.
class HudScreenshotTest : public HudTest, public ::testing::WithParamInterface<engine::Size> {
protected:
    HudScreenshotTest() : HudTest(GetParam()) {}

    void shoot(const std::string& moment) {
        saveScreenshot(driver, "hud_" + moment + "_320x" +
                                   std::to_string(static_cast<int>(visibleHeight())));
    }
};

TEST_P(HudScreenshotTest, StartBannerThenMidWave) {
    arm(4, 3, 40);
    HealthBar* bar = nullptr;
    driver.runTestLevel([&](TestLevel& level) {
        bar = addHealthBar(level);
        GameObject* banner = WaveStartNotification::create();
        level.addChild(banner, 6000);
        banner->postConstruct();
    });
    driver.stepSeconds(0.5f);
    shoot("start");

    driver.stepSeconds(2.0f);
    ASSERT_TRUE(state->waveInProgress);
    state->playerHealth = 60;
    driver.stepSeconds(1.0f);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 0);
    EXPECT_FLOAT_EQ(bar->getShownFillWidth(), 77.4f);
    shoot("midwave");
}

INSTANTIATE_TEST_SUITE_P(Screens, HudScreenshotTest,
                         ::testing::Values(engine::Size(1920, 1080), engine::Size(1280, 880)));

} // namespace
