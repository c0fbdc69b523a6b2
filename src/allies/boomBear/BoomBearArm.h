#pragma once

#include "allies/AimFramedArm.h"

// Desmond's grenade launcher, shouldered: it lobs a grenade at the finger from the muzzle as
// drawn for the aim.
class BoomBearArm : public AimFramedArm {
public:
    static constexpr int WEAPON_ID = 14;

    static BoomBearArm* create() { return engine::createAutoreleased<BoomBearArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
    void doShoot() override;

protected:
    const char* framesFor(float angle) override;
    int framesPerSet() override { return 1; }
    // Where the grenade comes down, in the play area: the last touch.
    virtual engine::Vec2 grenadeTarget(engine::Node* area);
};
