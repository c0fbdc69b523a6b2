#pragma once

#include "allies/LightEscortArm.h"
#include "allies/jen/JenArm.h"

// Jen's escort arm: three rounds half a second apart, then a three-second wait.
class JenArmSupport final : public LightEscortArm<JenArm> {
public:
    static JenArmSupport* create() { return engine::createAutoreleased<JenArmSupport>(); }
    float getDelayBetweenShot() override { return 0.5f; }
    float getDelayBetweenClip() override { return 3.0f; }
    int getBulletsPerClip() override { return 3; }
};
