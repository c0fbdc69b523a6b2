#pragma once

#include "allies/LightEscortArm.h"
#include "allies/psychic/PsychicArm.h"

// Bhavani's escort arm: she gathers an orb two seconds after her last one and lets it go, fully
// charged, at the nearest cat in range.
class PsychicArmSupport final : public LightEscortArm<PsychicArm> {
public:
    static PsychicArmSupport* create() { return engine::createAutoreleased<PsychicArmSupport>(); }
    // The charge begins this long after the last orb.
    float getDelayBetweenShot() override { return 2.0f; }
    float getDelayBetweenClip() override { return 3.0f; }
    int getBulletsPerClip() override { return 3; }
    void step(float dt) override;

private:
    float chargeTimer = 0;
};
