#pragma once

#include "player/TomArmObject.h"

// Fires as fast as its delay allows while the finger stays down.
class TomAssaultRifleArm final : public TomArmObject {
public:
    static TomAssaultRifleArm* create();
    int getWeaponId() override { return 3; }
};
