#pragma once

#include "allies/HeavyEscortArm.h"
#include "allies/lumberjack/LumberjackArm.h"

// Benny's escort arm: a sweep up the street and back down again, a cannonball every 0.2 s.
class LumberjackArmSupport final : public HeavyEscortArm<LumberjackArm> {
public:
    static LumberjackArmSupport* create() {
        return engine::createAutoreleased<LumberjackArmSupport>();
    }
    float getDelayBetweenShot() override { return 0.2f; }
    float getDelayBetweenClip() override { return 30; }
    int getBulletsPerClip() override { return 7; }
    VolleyPattern getVolleyPattern() override {
        return VolleyPattern::rotationAndBack(lowestAim, 0.5f, 32);
    }
};
