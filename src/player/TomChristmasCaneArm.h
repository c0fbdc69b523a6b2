#pragma once

#include "player/TomArmObject.h"

// The Christmas cane: a quick swing whose bolt leaves as the swing ends and goes through every
// cat in its way.
class TomChristmasCaneArm final : public TomArmObject {
public:
    static constexpr int swingFramesPerSecond = 36;

    static TomChristmasCaneArm* create();
    int getWeaponId() override { return 7; }
    void fireWeapon() override;
    void doShoot() override;
};
