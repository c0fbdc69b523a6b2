#pragma once

#include "framework/GameObject.h"

// The pug bomb: a dog runs in from the left, panting and barking faster and faster, and blows up
// in the middle of the street. It runs while the world is frozen.
class PugBomb final : public GameObject {
public:
    // Points per frame.
    static constexpr float speed = 2;
    static constexpr float targetX = 200;
    static constexpr float firstBarkDelay = 1.4f;
    static constexpr float barkRepeat = 0.2f;
    static constexpr float firstPantDelay = 0.4f;
    // Each pant comes this many times later than the one before.
    static constexpr float pantSlowdown = 3;
    static constexpr int depthBase = 3000;

    static PugBomb* create() { return engine::createAutoreleased<PugBomb>(); }

    void postConstruct() override;
    void update(float dt) override;

private:
    float barkTimer = 0;
    float barkInterval = firstBarkDelay;
    float pantTimer = 0;
    float pantInterval = firstPantDelay;
};
