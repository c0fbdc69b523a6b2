#pragma once

#include "framework/GameObject.h"

#include "engine/Geometry.h"

// The dubstep sunglasses: they drop onto the player character's face, the music stops, and after
// a short pause every enemy on the street goes.
class DubstepSunglasses final : public GameObject {
public:
    static constexpr int STATE_ANIMATION = 0;
    static constexpr int STATE_PAUSE = 1;
    static constexpr float pauseAfterAnimation = 0.5f;
    // The lens point inside the glasses' picture.
    static constexpr engine::Vec2 glassesPosition{66, 108};
    // Where each playable character's eyes are, from its feet, by ally id (0 is Tom).
    static const engine::Vec2 allyEyePositions[11];

    static DubstepSunglasses* create() { return engine::createAutoreleased<DubstepSunglasses>(); }

    void postConstruct() override;
    void update(float dt) override;
    // The glasses have landed: they stay on the last frame for the pause.
    void animationEnd() override;

    int getState() const { return state; }

private:
    int state = STATE_ANIMATION;
    float timer = 0;
};
