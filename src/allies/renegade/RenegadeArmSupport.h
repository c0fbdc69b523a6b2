#pragma once

#include "allies/LightEscortArm.h"
#include "allies/renegade/RenegadeArm.h"

// Nicholas' escort arm: one blast, then four and a half seconds to reload it.
class RenegadeArmSupport final : public LightEscortArm<RenegadeArm> {
public:
    static RenegadeArmSupport* create() { return engine::createAutoreleased<RenegadeArmSupport>(); }
    float getDelayBetweenShot() override { return 2.0f; }
    float getDelayBetweenClip() override { return 4.5f; }
    int getBulletsPerClip() override { return 1; }
};
