#pragma once

#include "framework/GameObject.h"

namespace engine {
class Sprite;
}

// Moves the credits: still for a moment, then a slow rise; a finger drags them, and a flick
// coasts and slows until the slow rise takes over again. They never leave their two ends.
class CreditScrollController final : public GameObject {
public:
    static constexpr float autoScrollSpeed = 0.4f;
    static constexpr float initialDelay = 1.5f;
    // A touch ends the wait for good.
    static constexpr float delayAfterTouch = 3;
    static constexpr float coastDamping = 1.2f;

    static CreditScrollController* create();
    void postConstruct() override;
    void update(float dt) override;
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;

    void setCredits(engine::Sprite* picture) { credits = picture; }
    void setCreditsHeight(float height) { creditsHeight = height; }
    float getSpeed() const { return speed; }

private:
    float delayTimer = 0;
    engine::Sprite* credits = nullptr; // the top picture of the credits; not owned
    bool dragging = false;
    engine::Vec2 lastTouch;
    float speed = autoScrollSpeed;
    float creditsHeight = 0;
};
