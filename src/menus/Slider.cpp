#include "menus/Slider.h"

#include "framework/GameSprite.h"
#include "menus/MenuPicture.h"
#include "state/GameState.h"

#include "engine/Sprite.h"

namespace {

constexpr const char* knobSheet = "menu_survival";
constexpr const char* barSheet = "menu_options";
// The middle lies under the two ends, which cover its edges, and all three lie under the knob.
constexpr int barMiddleZOrder = -1000;
constexpr int barEndZOrder = -999;

engine::Sprite* addBarPiece(engine::Node* slider, const char* frame, int z) {
    engine::Sprite* piece = menuPicture(barSheet, frame);
    if (piece == nullptr) return nullptr;
    // Anchored at the left edge, so stretching the piece lengthens it to the right alone.
    piece->setAnchorPoint({0, 0.5f});
    slider->addChild(piece, z);
    return piece;
}

} // namespace

Slider* Slider::create() {
    return engine::createAutoreleased<Slider>();
}

bool Slider::init() {
    if (!GameObject::init()) return false;
    knob = menuPicture(knobSheet, "difficultySlider");
    if (knob != nullptr) {
        knob->setAnchorPoint({0.5f, 0.5f});
        knob->setPosition(width * 0.5f, 0);
        addChild(knob);
    }
    barMiddle = addBarPiece(this, "optionsSlideBarMid", barMiddleZOrder);
    barLeft = addBarPiece(this, "optionsSlideBarLeft", barEndZOrder);
    barRight = addBarPiece(this, "optionsSlideBarRight", barEndZOrder);
    updateTouchArea();
    return true;
}

void Slider::postConstruct() {
    scheduleUpdate();
}

float Slider::spacing() const {
    // Both ends are points, hence the minus one: 3 points over a width of 100 stand 50 apart. One
    // point would divide by zero, so callers check the count first.
    return width / static_cast<float>(numberOfDiscretePoints - 1);
}

void Slider::updateTouchArea() {
    // Centred on the bar: width 100 and height 40 give x from -20 to 120 and y from -40 to 40.
    getGameSprite()->setCollisionBox(
        engine::Rect(-sideCollisionBuffer, -height, width + 2 * sideCollisionBuffer, 2 * height));
}

void Slider::setWidth(float w) {
    // Must be read before the width changes, as it divides by the current one: a knob at 50 of 100
    // gives 0.5 and moves to 100 of 200.
    float fraction = getValue();
    width = w;
    updateTouchArea();
    setValue(fraction);
}

void Slider::setHeight(float h) {
    height = h;
    updateTouchArea();
}

float Slider::getValue() const {
    return knob != nullptr && width != 0 ? knob->getPositionX() / width : 0;
}

void Slider::setValue(float value) {
    if (knob != nullptr) knob->setPositionX(width * value);
}

int Slider::getDiscreteValue() const {
    if (knob == nullptr || numberOfDiscretePoints < 2 || spacing() < 1) return 0;
    return static_cast<int>(knob->getPositionX() / spacing());
}

void Slider::setDiscreteValue(int index) {
    if (knob != nullptr && numberOfDiscretePoints >= 2)
        knob->setPositionX(static_cast<float>(index) * spacing());
}

void Slider::update(float) {
    if (knob == nullptr) return;
    if (dragging) {
        engine::Vec2 at = convertToNodeSpace({GameState::getInstance()->lastTouchX, 0});
        knob->setPosition(at.x, 0);
    }
    float x = knob->getPositionX();
    // Fewer than two points, or points closer than one point apart, leave nothing to snap to
    // (the rule below would divide by zero): such a slider simply follows the finger.
    if (!continuous && numberOfDiscretePoints >= 2 && spacing() >= 1) {
        float step = spacing();
        // Rounds to the nearest point. With a step of 50, x = 74 leaves 24, under half a step, and
        // goes back to 50; x = 76 leaves 26 and goes on to 100.
        int remainder = static_cast<int>(x) % static_cast<int>(step);
        int index = static_cast<int>(x / step);
        if (static_cast<float>(remainder) >= step * 0.5f) ++index;
        x = static_cast<float>(index) * step;
    }
    // Clamped after snapping, because a finger beyond the bar can snap to a point outside it.
    if (x < 0) x = 0;
    if (x > width) x = width;
    knob->setPositionX(x);

    for (engine::Sprite* piece : {barMiddle, barLeft, barRight})
        if (piece != nullptr) piece->setVisible(showBackground);
    if (barMiddle != nullptr) barMiddle->setScaleX(width);
    if (barRight != nullptr) barRight->setPosition(width, 0);
}

bool Slider::onTouchStart(engine::Touch*, engine::Event*) {
    if (touchEnabled) dragging = true;
    return false;
}

bool Slider::onGlobalTouchRelease(engine::Touch*, engine::Event*) {
    dragging = false;
    return false;
}
