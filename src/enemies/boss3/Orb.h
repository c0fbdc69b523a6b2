#pragma once

#include "enemies/Enemy.h"
#include "player/BulletHits.h"

// One orb of the ring that shields the zone 3 boss. Once the fight starts it stops the first
// shots that reach it; one hit puts it out, and it comes back two seconds later.
class Orb final : public Enemy {
public:
    static constexpr int STATE_ACTIVE = 0;
    static constexpr int STATE_PASSIVE = 1;
    static constexpr float baseHealth = 1;
    static constexpr float respawnTime = 2;

    static Orb* create();
    bool init() override;
    void setStats() override;
    void step(float dt) override;

    int getOrbState() const { return orbState; }

private:
    int orbState = STATE_PASSIVE;
    bool waitingForBoss = true;
    float respawnTimer = 0;
    BulletHits hits;
};
