#pragma once

#include "enemies/LevelEnemy.h"
#include "enemies/Retained.h"
#include "framework/SpriteData.h"

#include "engine/Geometry.h"

class Explosions;

// The final boss, in three stages with a bar each. It drops onto the street crushing every cat;
// first it fires rockets, then, rebuilt, it sweeps the street with a blade that always hits;
// last, a wreck, it crawls at Tom and must be driven back by fire: if it reaches the left edge
// Tom is done for. Its fight is its own: the cats' death and explosion states never apply, and
// `state` holds the fight's states below.
class Boss5Enemy final : public LevelEnemy {
public:
    static constexpr int STATE_INACTIVE = 0;
    static constexpr int STATE_ENTRY = 1;
    static constexpr int STATE_STAGE1_STANDING = 2;
    static constexpr int STATE_STAGE1_FIRINGROCKETS = 3;
    static constexpr int STATE_STAGE1_END = 100;
    static constexpr int STATE_STAGE2_STANDING = 101;
    static constexpr int STATE_STAGE2_CROUCHING = 102;
    static constexpr int STATE_STAGE2_CHARGING = 103;
    static constexpr int STATE_STAGE2_ATTACKING = 104;
    static constexpr int STATE_STAGE2_STANDINGUP = 105;
    static constexpr int STATE_STAGE2_END = 200;
    static constexpr int STATE_STAGE3 = 300;
    static constexpr int STAGE_ONE = 1;
    static constexpr int STAGE_TWO = 2;
    static constexpr int STAGE_THREE = 3;

    static constexpr int stage1Health = 50000;
    static constexpr int stage2Health = 75000;
    static constexpr int stage3Health = 24000;
    static constexpr float probabilityOfShootLaser = 0.5f;
    static constexpr float gravity = 0.1f;
    static constexpr int rocketStrength = 10;
    static constexpr int sweepDamage = 20;
    // Hits of this strength or more push the wreck back further.
    static constexpr int heavyHit = 1000;
    static constexpr float lightPush = 2;
    static constexpr float heavyPush = 10;

    static const SpriteData stage1StandingAnimation;
    static const SpriteData stage1RocketAnimation;
    static const SpriteData stage1LandAnimation;
    static const SpriteData stage2StandingAnimation;
    static const SpriteData stage2CrouchAnimation;
    static const SpriteData stage2StandUpAnimation;
    static const SpriteData stage2JumpBackAnimation;
    static const SpriteData stage2AttackChargeAnimation;
    static const SpriteData stage2AttackAnimation;
    static const SpriteData stage3AttackAnimation;
    static constexpr engine::Vec2 stage1StandingAnimationOffset{0, 0};
    static constexpr engine::Vec2 stage1RocketAnimationOffset{0, 0};
    static constexpr engine::Vec2 stage1LandAnimationOffset{36, 28};
    static constexpr engine::Vec2 stage2StandingAnimationOffset{10, -1};
    static constexpr engine::Vec2 stage2CrouchAnimationOffset{10, -1};
    static constexpr engine::Vec2 stage2StandUpAnimationOffset{10, -1};
    static constexpr engine::Vec2 stage2JumpBackAnimationOffset{0, 0};
    static constexpr engine::Vec2 stage2AttackChargeAnimationOffset{26, -1};
    static constexpr engine::Vec2 stage2AttackAnimationOffset{97, 3};
    static constexpr engine::Vec2 stage3AttackAnimationOffset{97, 3};
    static constexpr engine::Vec2 rocket1Offset{113, 72};
    static constexpr engine::Vec2 rocket2Offset{120, 68};
    static constexpr engine::Vec2 rocket3Offset{115, 62};

    // Re-drawn at every action: how long it stands before the next.
    static inline float actionDelay = 3;

    static Boss5Enemy* create();
    ~Boss5Enemy() override;
    void setStats() override;
    void postConstruct() override;
    // Its own update: nothing while paused, else the step (which runs the hit flash).
    void update(float dt) override;
    void step(float dt) override;
    void animationEnd() override;
    // Ignored between stages; pushes the wreck back in the last stage.
    void dealDamage(int amount) override;
    // The cats' states are not its own.
    void setState(int) override {}
    bool isAlive() override { return !finalExplosionStarted; }

    EnemyType::Value getEnemyType() override { return EnemyType::MECH_PAWS; }
    SpriteData getWalkAnimation() override { return stage1StandingAnimation; }
    SpriteData getAttackAnimation() override { return stage1StandingAnimation; }
    SpriteData getDeathAnimation() override { return stage1StandingAnimation; }

    int getBossState() const { return state; }

private:
    void show(const SpriteData& look, engine::Vec2 origin);
    void runState(float dt);
    void land();
    void fireRockets();
    void endStage();
    void advance(float dt);
    void takeHits();
    void spawnCats(float dt);

    engine::Rect attackRect;
    Retained<Explosions> explosions;
    int stage = STAGE_ONE;
    engine::Vec2 homePosition;
    int lastFrameIndex = 0;
    float stateTimer = 0;
    float spawnTimer = 0;
    float laughTimer = 0;
    bool finalExplosionStarted = false;
    bool levelEnded = false;
};
