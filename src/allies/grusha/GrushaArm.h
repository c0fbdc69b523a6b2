#pragma once

#include "allies/AimFramedArm.h"

// Grusha's minigun: a stream of rounds that scatter upwards from where she aims, each from the
// barrel as drawn for that angle; its spin runs on from shot to shot.
class GrushaArm : public AimFramedArm {
public:
    static constexpr int WEAPON_ID = 13;
    // A round leaves between spreadBelow degrees under and spreadRange - spreadBelow - 1
    // degrees over the aim.
    static constexpr int spreadBelow = 5;
    static constexpr int spreadRange = 20;

    static GrushaArm* create() { return engine::createAutoreleased<GrushaArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
    void doShoot() override;
    bool resetFireAnimationOnShoot() override { return false; }

protected:
    const char* framesFor(float angle) override;
    int framesPerSet() override { return 3; }
};
