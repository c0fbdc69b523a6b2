#pragma once

#include "player/Bullet.h"

// A lobbed grenade: flies straight until it has passed its target's x low enough to be on the
// street, or has come down to the kerb, then bursts into a RocketExplosion.
class BulletGrenade : public Bullet {
public:
    // Below this a grenade past its target's x goes off.
    static constexpr float targetHeight = 90;
    // It never flies lower than this.
    static constexpr float groundHeight = 20;

    static BulletGrenade* create();
    bool init() override;

    void setTargetPosition(engine::Vec2 p) { targetPosition = p; }
    engine::Vec2 getTargetPosition() const { return targetPosition; }

    void step(float dt) override;
    // Explodes whatever it hit (or nothing at all).
    void impact(GameObject* target) override;

protected:
    // Where the explosion goes, from the projectile's position.
    virtual engine::Vec2 explosionOffset() const { return {20, 0}; }

    engine::Vec2 targetPosition{320, 0};
};
