/*
 * A victim with its own looks and type that carries a strong head cat; walking, saving and dying
 * are the base victim's.
 */
#pragma once

#include "enemies/EnemyHeadCatZombie.h"

class EnemyHeadCatZub final : public EnemyHeadCatZombie {
public:
    static EnemyHeadCatZub* create() { return engine::createAutoreleased<EnemyHeadCatZub>(); }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_ZUB; }
    EnemyType::Value getHeadCatType() override { return EnemyType::HEADCAT_STRONG; }
    SpriteData getWalkAnimation() override;
    SpriteData getSavedAnimation() override;
};
