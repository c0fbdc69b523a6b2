/*
 * The plain rider takes its stats and behaviour from the base head cat and names only its type and
 * sprite.
 */
#pragma once

#include "enemies/EnemyHeadCatHead.h"

class EnemyHeadCatNormal final : public EnemyHeadCatHead {
public:
    static EnemyHeadCatNormal* create() { return engine::createAutoreleased<EnemyHeadCatNormal>(); }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_NORMAL; }
    SpriteData getWalkAnimation() override;
};
