#pragma once

#include "framework/GameObject.h"

#include <vector>

class SurvivalAchievementsItem;

// The nine survival achievements on a drum that turns in 8-point steps as a finger drags it, and
// springs back when dragged past either end.
class SurvivalAchievementsList final : public GameObject {
public:
    static constexpr float itemOffsetX = 20;
    static constexpr float itemHeight = 24;
    static constexpr float initialItemOffset = -5;
    static constexpr float itemSpacing = -1;
    static constexpr float movementSnap = 8;
    static constexpr float endItemSnapSpeed = 3;
    // The last row may rise no higher than this.
    static constexpr float lowestEnd = 15;
    static constexpr float firstItemDrop = 96;

    static SurvivalAchievementsList* create();
    void postConstruct() override;
    void update(float dt) override;
    bool onTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    // One step of the drum: +1 turns the rows up, -1 down.
    void moveItems(int direction);
    float getTop() const { return top; }

private:
    std::vector<SurvivalAchievementsItem*> items; // children
    bool dragging = false;
    engine::Vec2 lastTouch;
    float snapAccumulator = 0;
    float top = 0;
};
