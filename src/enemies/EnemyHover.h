#pragma once

#include "enemies/LevelEnemy.h"

// The flying cat: it bobs along, stops in front of Tom, charges, fires its laser (the charge
// completing is the hit) and then flies off to the left.
class EnemyHover : public LevelEnemy {
public:
    static constexpr engine::Vec2 laserOffset{5, 27};
    // x at which it stops to charge.
    static constexpr float chargeX = 110;
    // The body falls this far below its flying height.
    static constexpr float fallDepth = 60;

    static EnemyHover* create() { return engine::createAutoreleased<EnemyHover>(); }

    void postConstruct() override;
    void step(float dt) override;
    void animationEnd() override;
    void setStats() override;
    float getExplodeDelay() override { return 0; }
    void attack() override;
    EnemyType::Value getEnemyType() override { return EnemyType::HOVER_NORMAL; }
    SpriteData getWalkAnimation() override;
    SpriteData getAttackAnimation() override;
    SpriteData getDeathAnimation() override;
    virtual SpriteData getStationaryAnimation();

protected:
    float baseY = 0;
    float hoverAmplitude = 2;
    float hoverOffset = 0;
    float hoverStep = 0.1f;
    float hoverDirection = 1;
    bool hasFired = false;
    float leaveTimer = 0;
    float leaveDelay = 0.5f;
};
