/*
 * Runs the start banners through one shared test: each appears with its own art and spoken line,
 * stays for about two seconds, then removes itself and sets the wave flag, which lets the health
 * bar slide in. The banner and bar share nothing but the game state, so the test watches that flag
 * to find the moment of handover. A separate test checks the centring on a taller screen.
 */
#include "HudFixture.h"

#include "hud/SurvivalStartNotification.h"
#include "hud/WaveStartNotification.h"
#include "hud/Zone1StartNotification.h"
#include "hud/Zone2StartNotification.h"
#include "hud/Zone3StartNotification.h"
#include "hud/Zone4StartNotification.h"

#include <functional>

namespace {

// One row per banner. `face` is the stem of the frame names, so its first frame is the stem plus
// "1". `line` is spoken on appearance, and `saysGo` tells whether a second line follows when the
// wave starts.
struct BannerCase {
    const char* name;
    // A factory, because the banner has to be created inside the level callback of each test and
    // not when the table is set up.
    std::function<GameObject*()> create;
    const char* face;
    const char* line;
    bool saysGo;
};

const BannerCase banners[] = {
    {"wave", [] { return WaveStartNotification::create(); }, "waveStartNotification",
     "announcer_gameStart.m4a", true},
    {"zone1", [] { return Zone1StartNotification::create(); }, "level1Notification",
     "announcer_level1.m4a", true},
    {"zone2", [] { return Zone2StartNotification::create(); }, "level2Notification",
     "announcer_level2.m4a", true},
    {"zone3", [] { return Zone3StartNotification::create(); }, "level3Notification",
     "announcer_level3.m4a", true},
    {"zone4", [] { return Zone4StartNotification::create(); }, "level4Notification",
     "announcer_level4.m4a", true},
    {"survival", [] { return SurvivalStartNotification::create(); }, "survivalStartNotification",
     "announcer_survive.m4a", false},
};

class StartNotificationTest : public HudTest, public ::testing::WithParamInterface<BannerCase> {
protected:
    HealthBar* bar = nullptr;
    GameObject* banner = nullptr;
};

TEST_P(StartNotificationTest, ShowsForTwoSecondsThenStartsTheWave) {
    const BannerCase& b = GetParam();
    driver.runTestLevel([&](TestLevel& level) {
        bar = addHealthBar(level);
        banner = b.create();
        // The banner detaches itself when its time is up. This reference keeps it valid for the
        // parent check after that, and the release at the end balances it.
        banner->retain();
        level.addChild(banner, 6000);
        banner->postConstruct();
    });
    EXPECT_EQ(dialogue(), std::vector<std::string>{b.line});
    EXPECT_TRUE(shows(banner->getGameSprite(), std::string(b.face) + "1"));
    EXPECT_EQ(banner->getGameSprite()->getNumberOfFrames(), 2);

    engine::Size size = banner->getGameSprite()->getBoundingBox().size;
    ASSERT_GT(size.width, 0);
    // The position is the art's lower-left corner, centred on 320 by 180 points: art 100 wide
    // would sit at 160 - 50 = 110.
    EXPECT_FLOAT_EQ(banner->getPositionX(), 160 - size.width / 2);
    EXPECT_FLOAT_EQ(banner->getPositionY(), 90 - size.height / 2);

    // Stops just short of two seconds, when nothing may have been handed over yet.
    driver.stepSeconds(1.9f);
    EXPECT_NE(banner->getParent(), nullptr);
    EXPECT_FALSE(state->waveInProgress);
    EXPECT_FLOAT_EQ(bar->getPositionX(), -bar->getGameSprite()->getBoundingBox().size.width);
    EXPECT_EQ(dialogue().size(), 1u);

    // Real time: a paused world does not hold the banner up.
    state->paused = true;
    int frames = 0;
    // Only about a tenth of a second should be left. The cap of 60 ends the loop if the wave never
    // starts; the check below demands fewer than 12 frames.
    while (!state->waveInProgress && frames < 60) {
        driver.step();
        ++frames;
    }
    ASSERT_TRUE(state->waveInProgress);
    EXPECT_LT(frames, 12) << "up for about two seconds in all";
    EXPECT_EQ(banner->getParent(), nullptr);
    if (b.saysGo)
        EXPECT_EQ(dialogue(), (std::vector<std::string>{b.line, "announcer_go.m4a"}));
    else
        EXPECT_EQ(dialogue(), std::vector<std::string>{b.line});

    // The bar comes in from the moment of "go".
    float x = bar->getPositionX();
    // The bar may or may not have had its update in the frame that raised the flag, so both the
    // hidden position and one 3-point step from it are accepted.
    EXPECT_LE(x, -bar->getGameSprite()->getBoundingBox().size.width + 3);
    driver.step();
    EXPECT_FLOAT_EQ(bar->getPositionX(), x + 3);
    // Sixty frames allow 180 points of travel, enough to bring the bar to rest at 0.
    driver.step(60);
    EXPECT_FLOAT_EQ(bar->getPositionX(), 0);
    EXPECT_EQ(dialogue().size(), b.saysGo ? 2u : 1u) << "go is said once";
    banner->release();
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Banners, StartNotificationTest, ::testing::ValuesIn(banners),
                         [](const auto& info) { return std::string(info.param.name); });

// On a tall screen the banner is centred on the whole screen, not just the play area.
class TallScreenBannerTest : public HudTest {
protected:
    TallScreenBannerTest() : HudTest({1280, 880}) {}
};

TEST_F(TallScreenBannerTest, StartBannerIsCentredOnTheScreen) {
    GameObject* banner = nullptr;
    driver.runTestLevel([&](TestLevel& level) {
        banner = WaveStartNotification::create();
        level.addChild(banner, 6000);
        banner->postConstruct();
    });
    // 880 * 320 / 1280 = 220, which is 40 more than the 180 points of the wide screen and moves
    // the centre from 90 up to 110.
    ASSERT_FLOAT_EQ(visibleHeight(), 220);
    engine::Rect box = banner->getGameSprite()->getBoundingBox();
    // Compared in world space, since the banner's own position is relative to its parent and not
    // to the screen.
    engine::Vec2 centre = banner->convertToWorldSpace({box.getMidX(), box.getMidY()});
    EXPECT_FLOAT_EQ(centre.x, 160);
    EXPECT_FLOAT_EQ(centre.y, 110);
}

} // namespace
