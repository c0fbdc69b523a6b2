#pragma once

#include "framework/GameObject.h"

// The car that falls out of the sky onto the beaten zone 1 boss.
class DeathCar final : public GameObject {
public:
    static DeathCar* create();
    void postConstruct() override;
    void update(float dt) override;

    void setFallSpeed(float s) { fallSpeed = s; }

private:
    float fallSpeed = 0;
};
