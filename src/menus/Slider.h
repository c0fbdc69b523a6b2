#pragma once

#include "framework/GameObject.h"

namespace engine {
class Sprite;
}

// A horizontal slider: a knob on a bar, dragged by a touch that began on it. A discrete slider
// snaps to evenly spaced points, both ends included; its value is the index of the point.
class Slider final : public GameObject {
public:
    // Extra touch margin left and right of the bar.
    static constexpr float sideCollisionBuffer = 20;

    static Slider* create();
    bool init() override;
    void postConstruct() override;
    void update(float dt) override;

    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    void setContinuous(bool on) { continuous = on; }
    void setNumberOfDiscretePoints(int points) { numberOfDiscretePoints = points; }
    void setShowBackground(bool show) { showBackground = show; }
    // Keeps the value: the knob stands at the same fraction of the new width.
    void setWidth(float w);
    // Half the height of the touch area.
    void setHeight(float h);

    // 0 at the left end, 1 at the right.
    float getValue() const;
    void setValue(float value);
    // The snap point the knob stands on or has passed (truncated).
    int getDiscreteValue() const;
    void setDiscreteValue(int index);

    bool isDragging() const { return dragging; }
    // Off, a touch on the slider does not take the knob (a panel lies over it).
    void setTouchEnabled(bool on) { touchEnabled = on; }
    bool isTouchEnabled() const { return touchEnabled; }
    engine::Sprite* getKnob() const { return knob; }

private:
    float spacing() const;
    void updateTouchArea();

    bool dragging = false;
    bool touchEnabled = true;
    bool continuous = false;
    int numberOfDiscretePoints = 2;
    float width = 100;
    float height = 40;
    bool showBackground = true;
    // Children, not owned.
    engine::Sprite* knob = nullptr;
    engine::Sprite* barMiddle = nullptr;
    engine::Sprite* barLeft = nullptr;
    engine::Sprite* barRight = nullptr;
};
