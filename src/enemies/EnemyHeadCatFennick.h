/*
 * Sets one zombie apart from EnemyHeadCatZombie by its type and its two animations, with
 * HEADCAT_STRONG as its head-cat type.
 */
#pragma once

#include "enemies/EnemyHeadCatZombie.h"

class EnemyHeadCatFennick final : public EnemyHeadCatZombie {
public:
    static EnemyHeadCatFennick* create() {
        return engine::createAutoreleased<EnemyHeadCatFennick>();
    }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_FENNICK; }
    EnemyType::Value getHeadCatType() override { return EnemyType::HEADCAT_STRONG; }
    SpriteData getWalkAnimation() override;
    SpriteData getSavedAnimation() override;
};
