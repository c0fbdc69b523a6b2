#pragma once

#include "allies/HeavyEscortArm.h"
#include "allies/sniper/SniperArm.h"

// Deadeye's escort arm: one sweep from low to high across the street, a round every 0.2 s.
class SniperArmSupport final : public HeavyEscortArm<SniperArm> {
public:
    static SniperArmSupport* create() { return engine::createAutoreleased<SniperArmSupport>(); }
    float getDelayBetweenShot() override { return 0.2f; }
    float getDelayBetweenClip() override { return 30; }
    int getBulletsPerClip() override { return WeaponData::weaponData[WEAPON_ID].bulletsPerClip; }
    VolleyPattern getVolleyPattern() override { return VolleyPattern::rotation(45, 0.7f); }
};
