#pragma once

#include "allies/HeavyEscortArm.h"
#include "allies/soldier/SoldierArm.h"

// Dirk's escort arm: a slow sweep upwards, a rocket every 0.2 s, every one at the same spot of
// the street whatever the player touched.
class SoldierArmSupport final : public HeavyEscortArm<SoldierArm> {
public:
    static constexpr engine::Vec2 escortRocketTarget{280, 80};

    static SoldierArmSupport* create() { return engine::createAutoreleased<SoldierArmSupport>(); }
    float getDelayBetweenShot() override { return 0.2f; }
    float getDelayBetweenClip() override { return 30; }
    int getBulletsPerClip() override { return WeaponData::weaponData[WEAPON_ID].bulletsPerClip; }
    VolleyPattern getVolleyPattern() override { return VolleyPattern::rotation(45, 0.5f); }

protected:
    engine::Vec2 rocketTarget(engine::Node*) override { return escortRocketTarget; }
};
