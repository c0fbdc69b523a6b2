#pragma once

#include "player/TomArmObject.h"

class GameSprite;

// The sniper rifle: shoots when the finger lifts, a thin bullet that goes through every cat in
// its line; a laser sight shows the aim while the finger is down.
class TomSniperArm final : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 5;
    // The sight is a one-point dot stretched into a beam across the screen.
    static constexpr float sightLength = 400;
    static constexpr uint8_t sightOpacity = 128;
    // The bullet hits only what lies on its line: a strip this low and this high.
    static constexpr float bulletHitBottom = -1;
    static constexpr float bulletHitHeight = 3;

    static TomSniperArm* create();
    bool init() override;
    int getWeaponId() override { return WEAPON_ID; }
    void step(float dt) override;
    void doShoot() override;

    // The laser sight, drawn over the arm; also the laser rifle's (see TomLaserRifleArm).
    static GameSprite* createSight(const WeaponData& weapon);

private:
    GameSprite* redDot = nullptr;
};
