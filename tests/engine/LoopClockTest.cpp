/*
 * Checks the timing and the picture placement of the SDL backend using plain numbers, with no
 * window and no waiting. The clock tests feed made-up intervals to advance and compare the steps
 * it returns with the time that passed at 60 steps a second. The letterbox tests fit a design area
 * into a window, then map window pixels back to design points.
 */
#include "engine/backend/sdl/FixedStepClock.h"
#include "engine/backend/sdl/Letterbox.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::FixedStepClock;
using engine::Letterbox;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

struct RefreshCase {
    const char* name;
    double hertz;
    double jitter; // seconds added and taken off alternate presents, as real vsync wobbles
};

class LoopClockRefresh : public testing::TestWithParam<RefreshCase> {};

TEST_P(LoopClockRefresh, OneStepPerSixtiethOfElapsedTime) {
    const RefreshCase& c = GetParam();
    FixedStepClock clock;
    double elapsed = 0;
    long steps = 0;
    // Most steps returned by a single present. The bound checked at the end is 2 at 144 Hz and 3
    // at 50 Hz, where ceil(60 / 50) is 2, plus one.
    int most = 0;
    const int presents = int(c.hertz * 20);
    for (int i = 0; i < presents; ++i) {
        // The jitter cancels over each pair of presents, so the average rate stays at c.hertz.
        double dt = 1.0 / c.hertz + (i % 2 == 0 ? c.jitter : -c.jitter);
        elapsed += dt;
        int n = clock.advance(dt);
        most = std::max(most, n);
        steps += n;
        // At no point does the world run ahead of, or fall behind, real time by a step.
        EXPECT_LE(std::abs(double(steps) - elapsed * 60), 1.0) << "present " << i;
    }
    EXPECT_NEAR(double(steps), elapsed * 60, 1.0);
    // A present never needs more than the steps its own interval holds, plus one carried over.
    EXPECT_LE(most, int(std::ceil(60 / c.hertz)) + 1);
}

// The names become part of the test names, which may hold only letters, digits and underscores,
// hence hz59_94.
INSTANTIATE_TEST_SUITE_P(Monitors, LoopClockRefresh,
                         testing::Values(RefreshCase{"hz60", 60, 0.0003},
                                         RefreshCase{"hz59_94", 59.94, 0},
                                         RefreshCase{"hz144", 144, 0.0002},
                                         RefreshCase{"hz50", 50, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LoopClock, SixtyHertzWithJitterGivesExactlyOneStepEachPresent) {
    FixedStepClock clock;
    // The intervals cycle through 0.4 ms short, exact and 0.4 ms long. The very first is short,
    // about 16.27 ms, and must still give a step, so the clock cannot insist on a full sixtieth.
    for (int i = 0; i < 600; ++i)
        ASSERT_EQ(clock.advance(1.0 / 60 + (i % 3 - 1) * 0.0004), 1) << "present " << i;
}

TEST(LoopClock, StallIsCaughtUpOnlyToTheCapThenNormalRate) {
    FixedStepClock clock;
    for (int i = 0; i < 60; ++i)
        clock.advance(1.0 / 60);
    // Five seconds are worth 300 steps. Those above the cap are dropped, not owed: otherwise the
    // presents that follow would return more than one step each.
    EXPECT_EQ(clock.advance(5.0), FixedStepClock::maxCatchUpSteps);
    long after = 0;
    for (int i = 0; i < 120; ++i) {
        int n = clock.advance(1.0 / 60);
        EXPECT_LE(n, 1) << "present " << i << " after the stall";
        after += n;
    }
    EXPECT_NEAR(double(after), 120, 1);
}

TEST(LoopClock, RestartForgetsTimeOwed) {
    FixedStepClock clock;
    // Less than one step. If restart kept it, the three intervals would add up to 32.7 ms, close
    // to two steps, instead of the single one expected.
    clock.advance(0.015);
    clock.restart();
    EXPECT_EQ(clock.owed(), 0);
    EXPECT_EQ(clock.advance(0.001), 0);
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

TEST(LoopClock, BackwardsOrNonsenseTimeRunsNothing) {
    FixedStepClock clock;
    EXPECT_EQ(clock.advance(-1.0), 0);
    EXPECT_EQ(clock.advance(std::nan("")), 0);
    EXPECT_EQ(clock.advance(INFINITY), 0);
    // A NaN or infinity added to the time owed would spoil every later sum; one normal step shows
    // that none was kept.
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

struct LetterboxCase {
    Size output;
    Size design;
    float scale;
    Rect picture;
};

TEST(Letterbox, WholeFactorsWhenTheWindowAllowsElseAFraction) {
    // The scale is the smaller of the two ratios, rounded down once it is at least 1, and the
    // picture is centred. For 1000x700 the ratios are 3.125 and 3.89, so 3 gives 960x540 with
    // margins of 20 and 80. For 160x180 the ratio 0.5 is kept as it is, since rounding down would
    // leave nothing.
    const LetterboxCase cases[] = {
        {{1280, 720}, {320, 180}, 4, {0, 0, 1280, 720}},
        {{1000, 700}, {320, 180}, 3, {20, 80, 960, 540}},
        {{1920, 1200}, {320, 180}, 6, {0, 60, 1920, 1080}},
        {{1920, 1080}, {320, 200}, 5, {160, 40, 1600, 1000}},
        {{2560, 1080}, {320, 144}, 7, {160, 36, 2240, 1008}},
        {{320, 180}, {320, 180}, 1, {0, 0, 320, 180}},
        {{160, 180}, {320, 180}, 0.5f, {0, 45, 160, 90}},
    };
    for (const LetterboxCase& c : cases) {
        Letterbox box = Letterbox::fit(c.output, c.design);
        SCOPED_TRACE(testing::Message() << c.output.width << "x" << c.output.height);
        EXPECT_FLOAT_EQ(box.scale(), c.scale);
        EXPECT_EQ(box.picture(), c.picture);
    }
}

TEST(Letterbox, PixelsMapToDesignPointsIncludingTheBorders) {
    Letterbox box = Letterbox::fit({1000, 700}, {320, 180});
    // Picture corners: top-left pixel is the design's top-left, y up.
    EXPECT_EQ(box.toDesign({20, 80}), Vec2(0, 180));
    // One pixel past the picture's last column and row, which is exactly the design's right and
    // bottom edge.
    EXPECT_EQ(box.toDesign({980, 620}), Vec2(320, 0));
    EXPECT_EQ(box.toDesign({500, 350}), Vec2(160, 90));
    // On the black borders, still design coordinates, beyond the edges.
    Vec2 corner = box.toDesign({0, 0});
    // The offset from the picture's corner, 20 and 80 pixels, is divided by the scale of 3.
    EXPECT_NEAR(corner.x, -20.0f / 3, 1e-4);
    EXPECT_NEAR(corner.y, 180 + 80.0f / 3, 1e-4);
}

} // namespace
