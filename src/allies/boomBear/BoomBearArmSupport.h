#pragma once

#include "allies/HeavyEscortArm.h"
#include "allies/boomBear/BoomBearArm.h"
#include "framework/VisualConstants.h"
#include "state/GameState.h"

// Desmond's escort arm: one fast sweep of his aim up and down the right of the screen, a
// grenade every 0.2 s, each bursting at the right edge.
class BoomBearArmSupport final : public HeavyEscortArm<BoomBearArm> {
public:
    static constexpr float aimOverrun = 30;

    static BoomBearArmSupport* create() { return engine::createAutoreleased<BoomBearArmSupport>(); }
    float getDelayBetweenShot() override {
        return WeaponData::weaponData[WEAPON_ID].delayBetweenShots;
    }
    float getDelayBetweenClip() override { return 30; }
    int getBulletsPerClip() override { return WeaponData::weaponData[WEAPON_ID].bulletsPerClip; }
    VolleyPattern getVolleyPattern() override {
        return VolleyPattern::aimSweep(40, -aimOverrun, VisualConstants::gameHeight + aimOverrun,
                                       1);
    }

protected:
    engine::Vec2 grenadeTarget(engine::Node*) override {
        return {VisualConstants::gameWidth, GameState::getInstance()->lastTouchY};
    }
    void volleyEnded() override { resetAim(); }
};
