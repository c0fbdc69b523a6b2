#pragma once

#include "player/TomArmObject.h"

// The double-barrelled shotgun: a fan of pellets per tap, two shots to a clip.
class TomShotgunArm final : public TomArmObject {
public:
    static TomShotgunArm* create();
    int getWeaponId() override { return 2; }
    void doShoot() override;
};
