#pragma once

#include "player/TomArmObject.h"

// The Dual Uzi's second pistol. It never aims or fires by itself: the left arm turns it with
// itself and fires it on every other shot.
class TomUziRightArm final : public TomArmObject {
public:
    static TomUziRightArm* create();
    int getWeaponId() override { return 19; }
    bool onGlobalTouchStart(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;
    bool onGlobalTouchMove(engine::Touch* touch, engine::Event* event) override;
};
