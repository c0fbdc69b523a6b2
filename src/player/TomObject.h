#pragma once

#include "player/PlayableBase.h"

// Tom, the player's character in the career waves, holding the arm of the equipped weapon and,
// when that weapon needs only one hand, showing his empty right hand.
class TomObject final : public PlayableBase {
public:
    static constexpr int DUAL_UZI_ID = 1;

    static TomObject* create();

    SpriteData getWalkingAnimation() override;
    SpriteData getStandingAnimation() override;
    TomArmObject* getArmObject() override;
    WeaponData getWeaponData() override;
    std::array<engine::Vec2, 2> getArmOffsets() override;
    int getAllyId() override { return 0; }
    void setArm() override;

    TomArmObject* getArm() const { return arm; }
    GameSprite* getSecondArm() const { return secondArm; }
};
