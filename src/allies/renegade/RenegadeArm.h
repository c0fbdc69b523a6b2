#pragma once

#include "player/TomArmObject.h"

class GameSprite;

// Nicholas' sawn-off: a fan of six pellets a shot. His free hand, drawn behind him, slides
// along as the gun turns.
class RenegadeArm : public TomArmObject {
public:
    static constexpr int WEAPON_ID = 12;
    static constexpr engine::Vec2 leftArmRest{13, 28};
    // The free hand moves one point along for every this many degrees the gun turns.
    static constexpr float leftArmDegreesPerPoint = 15;

    static RenegadeArm* create() { return engine::createAutoreleased<RenegadeArm>(); }
    int getWeaponId() override { return WEAPON_ID; }
    void facePosition(engine::Vec2 point) override;
    void doShoot() override;

    void setLeftArm(GameSprite* hand) { leftArm = hand; }

private:
    // The body's second arm; not owned.
    GameSprite* leftArm = nullptr;
};
