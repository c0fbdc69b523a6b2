#pragma once

#include "allies/LightEscortArm.h"
#include "allies/hugbot/HugbotArm.h"

// Hugbot 3000's escort arm: three quick bolts, then a three-second wait.
class HugbotArmSupport final : public LightEscortArm<HugbotArm> {
public:
    static HugbotArmSupport* create() { return engine::createAutoreleased<HugbotArmSupport>(); }
    float getDelayBetweenShot() override { return 0.3f; }
    float getDelayBetweenClip() override { return 3.0f; }
    int getBulletsPerClip() override { return 3; }
};
