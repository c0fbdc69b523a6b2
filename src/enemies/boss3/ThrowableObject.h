#pragma once

#include "enemies/Enemy.h"
#include "player/BulletHits.h"

// A car the zone 3 boss raises from below the roof and hurls at Tom. It cannot be hit on its
// way up; on its way down it can, and shot it blows up in the air. A hit leaves it red.
class ThrowableObject final : public Enemy {
public:
    static constexpr int STATE_RISING = 0;
    static constexpr int STATE_THROWN = 1;
    static constexpr int STATE_EXPLODE = 2;
    static constexpr float raiseToY = 150;
    static constexpr float throwToY = 50;

    static ThrowableObject* create();
    void postConstruct() override;
    void setStats() override;
    void update(float dt) override;
    void step(float dt) override;
    void animationEnd() override;
    bool isAlive() override { return state != STATE_EXPLODE; }

    int getState() const { return state; }

private:
    void explode();

    int state = STATE_RISING;
    BulletHits hits;
};
