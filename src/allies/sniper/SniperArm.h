#pragma once

#include "player/TomArmObject.h"

class GameSprite;

// Deadeye's rifle: a round that goes through every cat in its line, and a laser sight while the
// finger is down.
class SniperArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 9;
    // The sight runs one point under the muzzle.
    static constexpr engine::Vec2 sightDrop{0, 1};

    static SniperArm* create() { return engine::createAutoreleased<SniperArm>(); }
    bool init() override;
    int getWeaponId() override { return WEAPON_ID; }
    void step(float dt) override;
    void doShoot() override;

private:
    GameSprite* redDot = nullptr;
};
