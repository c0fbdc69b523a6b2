#pragma once

#include "enemies/BossEnemy.h"
#include "enemies/Retained.h"
#include "framework/SpriteData.h"
#include "player/BulletHits.h"

#include "engine/Geometry.h"

class Explosions;

// The boss of zone 4: a giant that stands its ground in the ruins. Every few seconds it either
// charges and sweeps a laser across Tom, or leaps back off the screen, waits there out of
// reach while a wave of cats comes in, and leaps back to its spot.
class Boss4Enemy final : public BossEnemy {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_ENTRY = 1;
    static constexpr int STATE_STANDING = 2;
    static constexpr int STATE_POINTING = 3;
    static constexpr int STATE_JUMPBACK_CROUCH = 4;
    static constexpr int STATE_JUMPBACK_AIR = 5;
    static constexpr int STATE_WAITINGFORENEMIES = 6;
    static constexpr int STATE_JUMPFORWARD_AIR = 7;
    static constexpr int STATE_JUMPFORWARD_CROUCH = 8;
    static constexpr int STATE_CHARGINGLASER = 9;
    static constexpr int STATE_FIRINGLASER = 10;
    static constexpr int STATE_DEAD = 11;

    static constexpr int fullHealth = 75000;
    static constexpr float actionDelay = 3;
    static constexpr float probabilityOfShootLaser = 0.5f;
    static constexpr float gravity = 0.1f;
    static constexpr int laserStrength = 6;
    static constexpr float laserSpeed = 4;
    static constexpr engine::Vec2 laserOffset{60, 100};
    static constexpr engine::Rect collisionBox{78, 0, 40, 127};

    static const SpriteData standingAnimation;
    static const SpriteData laserChargeAnimation;
    static const SpriteData laserFireAnimation;
    static const SpriteData jumpBackwardAnimation;
    static const SpriteData jumpForwardAnimation;
    static const SpriteData pointingAnimation;

    static Boss4Enemy* create();
    ~Boss4Enemy() override;
    void setStats() override;
    void postConstruct() override;
    void step(float dt) override;
    void animationEnd() override;
    bool isAlive() override { return state != STATE_DEAD; }

    int getState() const { return state; }
    engine::Vec2 getHomePosition() const { return homePosition; }

protected:
    const BossLineSet& hurtLines() const override;

private:
    void runState(float dt);
    void fireLaser();
    bool canBeHurt() const { return state != STATE_INACTIVE && state != STATE_WAITINGFORENEMIES; }

    int state = STATE_INACTIVE;
    engine::Vec2 homePosition;
    float stateTimer = 0;
    float spawnTimer = 0;
    float savedVerticalSpeed = 0;
    float savedHorizontalSpeed = 0;
    Retained<Explosions> explosions;
    BulletHits hitBullets;
};
