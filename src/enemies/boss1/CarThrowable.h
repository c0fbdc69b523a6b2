#pragma once

#include "enemies/Enemy.h"
#include "player/BulletHits.h"

// A car from the zone 1 boss's tower: it waits in the stack, is lifted over the boss's head and
// thrown at Tom. Shot down while lifted it blows up in the boss's hands and hurts the boss.
class CarThrowable final : public Enemy {
public:
    static constexpr int PHASE_WAITING = 0;
    static constexpr int PHASE_LIFTED = 1;
    static constexpr int PHASE_THROWN = 2;
    static constexpr int PHASE_EXPLODED = 3;
    // What a car blowing up in its owner's hands does to the owner.
    static constexpr int ownerDamage = 3000;

    static CarThrowable* create();
    bool init() override;
    void setStats() override;
    void step(float dt) override;
    void animationEnd() override;
    // In the boss's hands or in the air.
    bool isAlive() override { return phase == PHASE_LIFTED || phase == PHASE_THROWN; }

    void doLift();
    void doThrow();
    void setOwner(Enemy* boss) { owner = boss; }
    int getPhase() const { return phase; }

private:
    void blowUp();

    int carIndex = 0;
    int phase = PHASE_WAITING;
    float landingY = 50;
    float fallAcceleration = 0.2f;
    float fallSpeed = 0;
    float throwSpeedX = -7;
    // Not owned: the boss holding the car, which outlives it in the area.
    Enemy* owner = nullptr;
    BulletHits hits;
};
