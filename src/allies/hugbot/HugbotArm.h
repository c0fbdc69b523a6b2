#pragma once

#include "player/TomArmObject.h"

// Hugbot 3000's weapon arm, aimed and fired by the player's finger.
class HugbotArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 16;

    static HugbotArm* create() { return engine::createAutoreleased<HugbotArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
};
