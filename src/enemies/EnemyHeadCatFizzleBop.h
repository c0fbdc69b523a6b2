#pragma once

#include "enemies/EnemyHeadCatZombie.h"

class EnemyHeadCatFizzleBop final : public EnemyHeadCatZombie {
public:
    static EnemyHeadCatFizzleBop* create() {
        return engine::createAutoreleased<EnemyHeadCatFizzleBop>();
    }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_FIZZLEBOP; }
    EnemyType::Value getHeadCatType() override { return EnemyType::HEADCAT_FAST; }
    SpriteData getWalkAnimation() override;
    SpriteData getSavedAnimation() override;
    // The head bobs with the walk, and the rider with it.
    engine::Vec2 getHeadOffset() override;
};
