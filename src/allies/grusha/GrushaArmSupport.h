#pragma once

#include "allies/HeavyEscortArm.h"
#include "allies/grusha/GrushaArm.h"
#include "framework/VisualConstants.h"

// Grusha's escort arm: her aim runs up and down the right of the screen twice, hosing the
// street with four rounds for every one of the minigun's normal rate.
class GrushaArmSupport final : public HeavyEscortArm<GrushaArm> {
public:
    static constexpr float aimOverrun = 50;

    static GrushaArmSupport* create() { return engine::createAutoreleased<GrushaArmSupport>(); }
    float getDelayBetweenShot() override {
        return WeaponData::weaponData[WEAPON_ID].delayBetweenShots / 4;
    }
    float getDelayBetweenClip() override { return 30; }
    int getBulletsPerClip() override { return WeaponData::weaponData[WEAPON_ID].bulletsPerClip; }
    VolleyPattern getVolleyPattern() override {
        return VolleyPattern::aimSweep(10, -aimOverrun, VisualConstants::gameHeight + aimOverrun,
                                       2);
    }

protected:
    void volleyEnded() override { resetAim(); }
};
