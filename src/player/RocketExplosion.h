#pragma once

#include "player/Bullet.h"

// The blast of a grenade or rocket. It stays on the street as it scrolls and never leaves on a
// hit, so it lands on everything it overlaps on every step until its animation has played.
class RocketExplosion final : public Bullet {
public:
    static RocketExplosion* create();

    void postConstruct() override;
    void step(float dt) override;
    void impact(GameObject* target) override;
    void animationEnd() override;
};
