#pragma once

#include "player/TomArmObject.h"

class TomUziRightArm;

// The Dual Uzi: this arm aims, fires and spends the clip, and drives the right-hand pistol,
// which fires every other shot.
class TomUziLeftArm final : public TomArmObject {
public:
    // Where the right-hand pistol sits on the character, and the left arm's rest height it
    // bobs against.
    static constexpr engine::Vec2 rightArmOffset{6, 27};
    static constexpr float leftArmRestY = 28;

    static TomUziLeftArm* create();
    int getWeaponId() override { return 1; }
    void postConstruct() override;
    void update(float dt) override;
    void doShoot() override;
    void removeOtherArms() override;
    void setEnabled(bool e) override;

    TomUziRightArm* getRightArm() const { return rightArm; }

private:
    // A child of the character, not of this arm; dropped by removeOtherArms.
    TomUziRightArm* rightArm = nullptr;
    bool rightArmNext = false;
};
