// The slider: dragged by a touch that began on it, snapping to its points when discrete.
#include "support/HeadlessDriver.h"
#include "support/TestLevel.h"

#include "menus/Slider.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

namespace {

// Checks the slider on its own in a small test level, using touches placed relative to a fixed
// position. The knob's x is measured from the slider's left end, so a world position is sliderX
// plus that distance. With the default width of 100, a value of 0.5 puts the knob at 50. dragTo
// makes one complete touch, and the tests then read where the knob rests and which value results.
constexpr float sliderX = 100;
constexpr float sliderY = 90;

class SliderTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
    Slider* slider = nullptr;

    void SetUp() override {
        // The slider is positioned and attached to the level before postConstruct runs, and one
        // frame passes before any test touches it.
        driver.runTestLevel([this](TestLevel& level) {
            slider = Slider::create();
            slider->setPosition(sliderX, sliderY);
            level.addChild(slider);
            slider->postConstruct();
        });
        driver.step();
    }

    float knobX() const { return slider->getKnob()->getPositionX(); }

    // Presses on the knob, moves the finger to `x` along the bar and lets go.
    void dragTo(float x) {
        // Starts on the knob wherever it is now, because a touch that begins elsewhere is ignored.
        driver.press(sliderX + knobX(), sliderY);
        driver.drag(sliderX + x, sliderY);
        driver.step();
        driver.release(sliderX + x, sliderY);
        driver.step();
    }
};

struct SnapCase {
    float dragTo;
    float restsAt;
};

class SliderSnapTest : public SliderTest, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(SliderSnapTest, ADiscreteSliderRestsOnTheNearestPoint) {
    // Three points have two gaps, so the spacing is 132 / 2 = 66. A drag to 100 is about 1.5
    // spacings and goes up to the last point at 132.
    slider->setWidth(132);
    slider->setNumberOfDiscretePoints(3);
    dragTo(GetParam().dragTo);
    EXPECT_FLOAT_EQ(knobX(), GetParam().restsAt);
    EXPECT_FALSE(slider->isDragging());
}

// Points at 0, 66 and 132: half a spacing (33) rounds up; beyond the end clamps.
INSTANTIATE_TEST_SUITE_P(Width132ThreePoints, SliderSnapTest,
                         ::testing::Values(SnapCase{30, 0}, SnapCase{33, 66}, SnapCase{140, 132},
                                           SnapCase{-40, 0}, SnapCase{100, 132}));

TEST_F(SliderTest, FollowsTheFingerOnlyWhileATouchThatBeganOnItIsDown) {
    slider->setContinuous(true);
    slider->setValue(0.5f);
    // This touch begins off the slider and then moves across it, so the knob must stay at 50.
    driver.press(10, 10);
    driver.drag(sliderX + 80, sliderY);
    driver.step();
    EXPECT_FLOAT_EQ(knobX(), 50) << "a touch that began elsewhere does not drag it";
    driver.release(sliderX + 80, sliderY);

    dragTo(80);
    EXPECT_FLOAT_EQ(knobX(), 80);
    EXPECT_FLOAT_EQ(slider->getValue(), 0.8f);
}

TEST_F(SliderTest, ValuesSurviveAWidthChangeAndDiscreteValuesTruncate) {
    slider->setContinuous(true);
    slider->setValue(0.5f);
    // The value is kept rather than the knob's place: 0.5 of 132 moves the knob from 50 to 66.
    slider->setWidth(132);
    EXPECT_FLOAT_EQ(knobX(), 66);

    slider->setNumberOfDiscretePoints(3);
    // Just short of the middle point at 66. Reading the discrete value rounds down to 0, although
    // letting go of a drag here would snap to the nearer point 1.
    slider->getKnob()->setPositionX(65.9f);
    EXPECT_EQ(slider->getDiscreteValue(), 0);
    slider->setDiscreteValue(2);
    EXPECT_FLOAT_EQ(knobX(), 132);
    EXPECT_EQ(slider->getDiscreteValue(), 2);
}

TEST_F(SliderTest, ASliderWithNothingToSnapToFollowsTheFingerInsteadOfDividingByZero) {
    // One point leaves no gap between points, so there is no spacing to divide by. The knob stays
    // at 37 and the discrete value is 0.
    slider->setNumberOfDiscretePoints(1);
    dragTo(37);
    EXPECT_FLOAT_EQ(knobX(), 37);
    EXPECT_EQ(slider->getDiscreteValue(), 0);
}

} // namespace
