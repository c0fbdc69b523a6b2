#pragma once

#include "enemies/EnemyBullet.h"

// A rocket from the final boss's first stage. Launched straight it flies straight; launched
// off the level it curls round towards it. It bursts where it hits Tom or where it is shot.
class Boss5Rocket final : public EnemyBullet {
public:
    static constexpr int STATE_TARGETTING = 0;
    static constexpr int STATE_ATTACKING = 1;
    static constexpr float TARGETTING_ROTATION_SPEED = 0;
    static constexpr float ATTACK_DELAY = 0.4f;

    static Boss5Rocket* create();
    bool init() override;
    void setDirection(float d) override;
    void step(float dt) override;
    // Leaves a small burst where it ends.
    void onRemove() override;

private:
    int rocketState = STATE_ATTACKING;
    float turnRate = 0;
};
