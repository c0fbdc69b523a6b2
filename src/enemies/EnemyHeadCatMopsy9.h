/*
 * A victim that keeps the base class's walking, saving and dying, and changes only its looks, its
 * reported type and its rider, a strong head cat.
 */
#pragma once

#include "enemies/EnemyHeadCatZombie.h"

class EnemyHeadCatMopsy9 final : public EnemyHeadCatZombie {
public:
    static EnemyHeadCatMopsy9* create() { return engine::createAutoreleased<EnemyHeadCatMopsy9>(); }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_MOPSY9; }
    EnemyType::Value getHeadCatType() override { return EnemyType::HEADCAT_STRONG; }
    SpriteData getWalkAnimation() override;
    SpriteData getSavedAnimation() override;
};
