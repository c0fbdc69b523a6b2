#pragma once

#include "enemies/Enemy.h"
#include "player/BulletHits.h"

// A money bag the zone 2 boss's thug hurls at Tom. It drops in a low arc and bursts where it
// lands; shot in the air it bursts harmlessly. A hit leaves it red until it bursts.
class CashThrowable final : public Enemy {
public:
    static constexpr int PHASE_HELD = 0;
    static constexpr int PHASE_THROWN = 1;
    static constexpr int PHASE_BURST = 2;
    static constexpr float maxFallSpeed = 2.5f;

    static CashThrowable* create();
    void setStats() override;
    // Its own update: the red of a hit stays, and nothing moves while paused.
    void update(float dt) override;
    void step(float dt) override;
    void animationEnd() override;
    bool isAlive() override { return phase != PHASE_BURST; }

    void doThrow();
    int getPhase() const { return phase; }

private:
    void burst();

    int phase = PHASE_HELD;
    float landingY = 50;
    float fallAcceleration = 0.2f;
    float fallSpeed = 0;
    float throwSpeedX = -7;
    BulletHits hits;
};
