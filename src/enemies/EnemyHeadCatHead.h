#pragma once

#include "enemies/LevelEnemy.h"

class EnemyHeadCatZombie;

// The small cat clamped on a victim's head. It has no walk of its own (its victim carries it);
// shot off, it saves the victim and falls to the victim's feet.
class EnemyHeadCatHead : public LevelEnemy {
public:
    static EnemyHeadCatHead* create() { return engine::createAutoreleased<EnemyHeadCatHead>(); }

    void postConstruct() override;
    void step(float dt) override;
    void setStats() override;
    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_NORMAL; }
    SpriteData getWalkAnimation() override;
    SpriteData getAttackAnimation() override { return getWalkAnimation(); }
    SpriteData getDeathAnimation() override;

    // Where the body lands when shot off: this far under the rider's own height.
    virtual void setDistanceFromGround(float distance);
    // The victim has died: the rider dies with it.
    virtual void zombieIsDead();

    void setHeadCatZombie(EnemyHeadCatZombie* victim) { zombie = victim; }
    EnemyHeadCatZombie* getHeadCatZombie() const { return zombie; }

protected:
    // Observed, not owned: the victim lets go of its rider before it leaves.
    EnemyHeadCatZombie* zombie = nullptr;
    float baseGroundY = 0;
};
