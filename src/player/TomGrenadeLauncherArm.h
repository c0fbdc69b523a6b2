#pragma once

#include "player/TomArmObject.h"

// The grenade launcher: lobs a grenade, thrown as the fire animation ends, that bursts on the
// street where the finger pointed.
class TomGrenadeLauncherArm final : public TomArmObject {
public:
    // The launcher aims a little higher than the finger so the grenade arcs onto it.
    static constexpr float upwardCorrection = 5;

    static TomGrenadeLauncherArm* create();
    int getWeaponId() override { return 8; }
    void facePosition(engine::Vec2 point) override;
    using TomArmObject::shootBullet;
    Bullet* shootBullet(float angle) override;
};
