#pragma once

#include "player/TomArmObject.h"

// Tom's starting pistol: one shot per tap, from a clip that refills for free.
class TomPistolArm final : public TomArmObject {
public:
    static TomPistolArm* create();
    int getWeaponId() override { return 0; }
};
