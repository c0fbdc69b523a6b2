#pragma once

#include "player/TomArmObject.h"

// Mrs Johnson's cleavers: each throw sends one from her left hand and then one from her right,
// as the throw animation reaches each hand's release frame. Her hands keep time with her
// body's frames between throws.
class MrsJohnsonArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 18;
    static constexpr engine::Vec2 rightArmReleaseOffset{33, 14};
    static constexpr engine::Vec2 leftArmReleaseOffset{18, 5};
    static constexpr int leftReleaseFrame = 4;
    static constexpr int rightReleaseFrame = 5;
    // She leans back into the throw.
    static constexpr engine::Vec2 throwLean{2, 0};
    static constexpr int framesPerSecond = 12;

    static MrsJohnsonArm* create() { return engine::createAutoreleased<MrsJohnsonArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
    void postConstruct() override;
    // Starts the throw animation; the cleavers leave on its release frames.
    void fireWeapon() override;
    void step(float dt) override;
    void animationEnd() override;
    // Remembers the aim and the point the cleavers fly to; the hands do not turn.
    void facePosition(engine::Vec2 point) override;
    // One cleaver from her hands at once.
    void doShoot() override;

    bool isThrowing() const { return throwLeft || throwRight; }

protected:
    // Whether a hand lets go on this step.
    bool leftReleaseDue() const;
    bool rightReleaseDue() const;

private:
    void throwCleaver(engine::Vec2 from);

    engine::Vec2 restPosition;
    engine::Vec2 target;
    float aimAngle = 0;
    bool throwLeft = false;
    bool throwRight = false;
    bool resetFrame = false;
    // The throw's frames are up; the resting hands come back when they have played.
    bool showingThrow = false;
};
