#pragma once

#include "allies/LightBurst.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

// A light escort's arm: the character's own arm, aimed and fired by the burst rule instead of
// the player's finger, which it ignores.
template <typename Arm> class LightEscortArm : public Arm {
public:
    void postConstruct() override {
        Arm::postConstruct();
        burst.reset(getBulletsPerClip());
    }
    void step(float dt) override {
        Arm::step(dt);
        burst.step(*this, dt, timing());
    }
    bool onGlobalTouchStart(engine::Touch*, engine::Event*) override { return false; }
    bool onGlobalTouchRelease(engine::Touch*, engine::Event*) override { return false; }
    bool onGlobalTouchMove(engine::Touch*, engine::Event*) override { return false; }

    virtual float getDelayBetweenShot() = 0;
    virtual float getDelayBetweenClip() = 0;
    virtual int getBulletsPerClip() = 0;

protected:
    EscortTiming timing() {
        return {getDelayBetweenShot(), getDelayBetweenClip(), getBulletsPerClip()};
    }

    LightBurst burst;
};
