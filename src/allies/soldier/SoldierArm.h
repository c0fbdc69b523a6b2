#pragma once

#include "player/TomArmObject.h"

// Dirk's launcher: a homing rocket at the finger.
class SoldierArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 10;

    static SoldierArm* create() { return engine::createAutoreleased<SoldierArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
    // A rocket instead of a bullet; it is no Bullet of the ring, so the caller gets none back.
    Bullet* shootBullet(float angle) override;

protected:
    // Where the rocket heads, in the play area: the last touch.
    virtual engine::Vec2 rocketTarget(engine::Node* area);
};
