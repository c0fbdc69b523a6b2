#pragma once

#include "allies/AllyPlayable.h"

// Benny's body, with his back arm drawn behind it and both arms swinging with his stride.
class LumberjackPlayable : public AllyPlayable {
public:
    static constexpr int ALLY_ID = 5;
    static constexpr engine::Vec2 backArmOrigin{38, 36};
    static constexpr int backArmZOrder = -1000;

    static LumberjackPlayable* create();
    LumberjackPlayable() : AllyPlayable(ALLY_ID) {}
    TomArmObject* getArmObject() override;
    void setArm() override;
    void repositionArm() override;
};
