#pragma once

#include "allies/LightEscortArm.h"
#include "allies/mrsJohnson/MrsJohnsonArm.h"

// Mrs Johnson's escort arm: a throw at the nearest cat in range every 3 s, the first cleaver at
// the point beyond it, the second lower, where its feet are.
class MrsJohnsonArmSupport final : public LightEscortArm<MrsJohnsonArm> {
public:
    static constexpr float secondCleaverDrop = 50;

    static MrsJohnsonArmSupport* create() {
        return engine::createAutoreleased<MrsJohnsonArmSupport>();
    }
    float getDelayBetweenShot() override { return 0.3f; }
    float getDelayBetweenClip() override { return 3.0f; }
    int getBulletsPerClip() override { return 1; }
    void step(float dt) override;
};
