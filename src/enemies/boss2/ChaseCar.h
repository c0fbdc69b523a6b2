#pragma once

#include "framework/GameObject.h"

// The car that brings Tom back into the zone 2 boss fight after he falls behind the van.
class ChaseCar final : public GameObject {
public:
    static ChaseCar* create();
    void postConstruct() override;
    void update(float dt) override;
    void step(float dt) override;
};
