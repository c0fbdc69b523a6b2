#pragma once

#include "allies/AllyPlayable.h"

// Mrs Johnson's body; her hands keep time with it between throws and stay where they are.
class MrsJohnsonPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 10;

    static MrsJohnsonPlayable* create();
    MrsJohnsonPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
    void step(float dt) override;
    void repositionArm() override {}
};
