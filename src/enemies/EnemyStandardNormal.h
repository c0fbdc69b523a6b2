#pragma once

#include "enemies/LevelEnemy.h"

// The plain walking cat; the strong and fast walkers differ only in stats and looks.
class EnemyStandardNormal : public LevelEnemy {
public:
    static EnemyStandardNormal* create() {
        return engine::createAutoreleased<EnemyStandardNormal>();
    }

    // Walkers are hit on the lower half of their sprite.
    void step(float dt) override;
    void setStats() override;
    EnemyType::Value getEnemyType() override { return EnemyType::STANDARD_NORMAL; }
    SpriteData getWalkAnimation() override;
    SpriteData getAttackAnimation() override;
    SpriteData getDeathAnimation() override;
};
