/*
 * Sets one zombie apart from EnemyHeadCatZombie by its type and its two animations, with
 * HEADCAT_NORMAL as its head-cat type.
 */
#pragma once

#include "enemies/EnemyHeadCatZombie.h"

class EnemyHeadCatBrindle final : public EnemyHeadCatZombie {
public:
    static EnemyHeadCatBrindle* create() {
        return engine::createAutoreleased<EnemyHeadCatBrindle>();
    }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_BRINDLE; }
    EnemyType::Value getHeadCatType() override { return EnemyType::HEADCAT_NORMAL; }
    SpriteData getWalkAnimation() override;
    SpriteData getSavedAnimation() override;
};
