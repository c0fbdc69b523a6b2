/*
 * A victim that behaves as the base one does, but looks different, reports its own type and asks
 * the spawner for a strong head cat as rider.
 */
#pragma once

#include "enemies/EnemyHeadCatZombie.h"

class EnemyHeadCatRolloBask final : public EnemyHeadCatZombie {
public:
    static EnemyHeadCatRolloBask* create() {
        return engine::createAutoreleased<EnemyHeadCatRolloBask>();
    }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_ROLLOBASK; }
    EnemyType::Value getHeadCatType() override { return EnemyType::HEADCAT_STRONG; }
    SpriteData getWalkAnimation() override;
    SpriteData getSavedAnimation() override;
};
