#pragma once

#include "player/TomArmObject.h"

// Jen's weapon arm, aimed and fired by the player's finger.
class JenArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 11;

    static JenArm* create() { return engine::createAutoreleased<JenArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
};
