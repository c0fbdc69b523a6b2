#pragma once

#include "framework/GameObject.h"

// The gun shack's rack wall: a strip of tiles the player drags sideways. A flick carries on and
// slows down; dragged past either end, the strip springs back.
class TileBackground : public GameObject {
public:
    static constexpr int careerColumns = 14;
    static constexpr int survivalColumns = 23;
    // Columns drawn beyond each end of the strip, seen only while it is dragged past the end.
    static constexpr int decorationColumns = 10;
    // Touches at or below this height are on the buttons and start no drag.
    static constexpr float minDragY = 80;
    static constexpr float fastVelocity = 20;
    static constexpr float fastDamping = 0.9f;
    static constexpr double slowDamping = 0.95;
    // Share of the overshoot taken back each frame.
    static constexpr float springBack = 0.25f;

    static TileBackground* create();
    void postConstruct() override;
    void update(float dt) override;
    void step(float dt) override;
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    float getStripWidth() const { return stripWidth; }
    float getVelocity() const { return velocity; }
    bool isDragging() const { return dragging; }

private:
    void addColumn(float x, float tileHeight);

    bool dragging = false;
    engine::Vec2 previousTouch;
    float stripWidth = 0;
    float velocity = 0;
};
