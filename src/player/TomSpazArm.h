#pragma once

#include "player/TomArmObject.h"

// The combat shotgun: the shotgun's fan of pellets, six shots to a clip.
class TomSpazArm final : public TomArmObject {
public:
    static TomSpazArm* create();
    int getWeaponId() override { return 4; }
    void doShoot() override;
};
