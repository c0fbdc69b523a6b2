#pragma once

#include "player/TomArmObject.h"

class GameSprite;

// Benny's hand cannon: a cannonball that ploughs through every cat in its line. His back arm,
// drawn behind the body, follows the cannon's angle by frames of its own.
class LumberjackArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 15;
    // The cannon sits heavy in his hands: it aims this much higher than the finger...
    static constexpr float aimLift = 15;
    // ...and never dips further than this.
    static constexpr float lowestAim = 35;
    // The back arm has a frame for every 5 degrees up to 35 either way.
    static constexpr int backArmFrameStep = 5;
    static constexpr int backArmFrameLimit = 35;

    static LumberjackArm* create() { return engine::createAutoreleased<LumberjackArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
    void facePosition(engine::Vec2 point) override;
    void step(float dt) override;
    void doShoot() override;

    void setBackArm(GameSprite* arm) { backArm = arm; }

private:
    void showBackArm();

    // The body's second arm; not owned.
    GameSprite* backArm = nullptr;
    // The frame the back arm shows, in steps of 5 degrees (down positive); it is only looked up
    // again when it changes.
    int backArmStep = 0;
};
