#pragma once

#include "player/TomArmObject.h"

class PlayableBase;

// Bhavani's hands: while the finger is down she gathers an orb that grows with every step of
// the charge, and lets it go, through every cat in its way, when the finger lifts. Her hands
// keep time with her body's frames.
class PsychicArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 17;
    static constexpr int STATE_NOTCHARGING = 0;
    static constexpr int STATE_CHARGING = 1;
    static constexpr int STATE_CHARGED = 2;
    static constexpr float basePower = 20;
    static constexpr float powerPerStep = 5;
    // The orb is drawn at power / orbScaleDivisor of its frame's size.
    static constexpr float orbScaleDivisor = 200;
    static constexpr int framesPerSecond = 12;

    static PsychicArm* create() { return engine::createAutoreleased<PsychicArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
    void postConstruct() override;
    void step(float dt) override;
    void animationEnd() override;
    // Remembers the aim; the hands do not turn.
    void facePosition(engine::Vec2 point) override;
    void doShoot() override;
    void setMainBody(PlayableBase* body) { mainBody = body; }

    int getState() const { return state; }
    // Whether the charge began since the last call; the body then restarts both animations.
    bool takeChargeStarted();

protected:
    void startCharging();
    // Back to the resting hands.
    void showRestingHands();

    int state = STATE_NOTCHARGING;
    float power = basePower;
    float aimAngle = 0;
    // The body carrying the arm; not owned.
    PlayableBase* mainBody = nullptr;

private:
    bool chargeStarted = false;
};
