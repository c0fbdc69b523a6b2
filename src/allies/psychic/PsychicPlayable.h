#pragma once

#include "allies/AllyPlayable.h"

// Bhavani's body, floating on her walk frames even when she stands; her hands keep time with
// it, and both start over when she begins a charge.
class PsychicPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 8;
    // The frame her body shows, for the powerup that dresses the party up.
    static inline int frameIndex = 0;

    static PsychicPlayable* create();
    PsychicPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
    void postConstruct() override;
    void step(float dt) override;
    // Her hands stay where they are.
    void repositionArm() override {}
};
