#pragma once

#include "allies/AllyPlayable.h"

// Nicholas' body, with his free hand behind him. He has one look for every damage stage and
// stands on his first walk frame.
class RenegadePlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 1;
    static constexpr engine::Vec2 leftArmOrigin{0, 15};
    static constexpr int leftArmZOrder = -1000;

    static RenegadePlayable* create();
    RenegadePlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
    void setArm() override;
    void repositionArm() override;
};
