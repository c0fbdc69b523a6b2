#pragma once

#include "enemies/LevelEnemy.h"

// The robot cat: it plods in, stops close to Tom, strikes once, waits and walks off. It always
// reports itself as the first mech kind, and it blows up the moment it dies.
class EnemyMechPaws final : public LevelEnemy {
public:
    static constexpr float attackX = 60;
    static constexpr float leaveAfterAttack = 0.5f;

    static EnemyMechPaws* create() { return engine::createAutoreleased<EnemyMechPaws>(); }

    void postConstruct() override;
    void step(float dt) override;
    void animationEnd() override;
    void setStats() override;
    float getExplodeDelay() override { return 0; }
    void attack() override;
    EnemyType::Value getEnemyType() override { return EnemyType::MECH_PAWS; }
    SpriteData getWalkAnimation() override;
    SpriteData getAttackAnimation() override;
    SpriteData getDeathAnimation() override;
    float getAttackAnimationStartDistance() override { return attackX; }
    float getAttackDealDamageDistance() override { return attackX; }
    virtual SpriteData getStationaryAnimation();

    bool getHasAttacked() const { return hasAttacked; }

private:
    bool hasAttacked = false;
    float leaveTimer = 0;
    float leaveDelay = leaveAfterAttack;
};
