#pragma once

#include "player/TomArmObject.h"

class GameSprite;

// The laser rifle: charges while the finger is down and fires when it lifts, a beam whose
// strength and size grow with the charge; fully charged it jumps to a far stronger shot.
class TomLaserRifleArm final : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 6;
    static constexpr int STATE_IDLE = 0;
    static constexpr int STATE_CHARGING = 1;
    static constexpr int STATE_CHARGED = 2;
    static constexpr int STATE_FIRE = 3;

    // Charge gained per step held.
    static constexpr float powerStep = 4;
    static constexpr float baseBulletPower = 20;
    // Reaching this, the charge jumps to maxBulletPower.
    static constexpr float maxChargeThreshold = 300;
    static constexpr float maxBulletPower = 1500;
    static constexpr int chargeFramesPerSecond = 6;
    // The beam grows with the charge: power over this is its scale, up to the threshold...
    static constexpr float chargingBeamScale = 200;
    // ...and over this once fully charged.
    static constexpr float chargedBeamScale = 1000;
    // A weak beam stays long enough to be seen.
    static constexpr float minBeamLength = 0.5f;
    // The sight sits behind the rifle.
    static constexpr int sightZOrder = -1000;

    // How the beam's picture is scaled, along and across, for a shot of this power.
    static engine::Vec2 beamScale(float power);

    static TomLaserRifleArm* create();
    bool init() override;
    int getWeaponId() override { return WEAPON_ID; }
    bool onGlobalTouchRelease(engine::Touch* touch, engine::Event* event) override;
    void step(float dt) override;
    void fireWeapon() override;
    void doShoot() override;
    void animationEnd() override;

    float getBulletPower() const { return bulletPower; }
    int getLaserState() const { return laserState; }

private:
    void showArm(const char* baseName, int frames, int fps);

    GameSprite* redDot = nullptr;
    bool charging = false;
    float bulletPower = baseBulletPower;
    int laserState = STATE_IDLE;
};
