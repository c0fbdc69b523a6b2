/*
 * Differs from EnemyHeadCatHead in its type and walk animation; the stats and the step are
 * inherited.
 */
#pragma once

#include "enemies/EnemyHeadCatHead.h"

class EnemyHeadCatFast final : public EnemyHeadCatHead {
public:
    static EnemyHeadCatFast* create() { return engine::createAutoreleased<EnemyHeadCatFast>(); }

    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_FAST; }
    SpriteData getWalkAnimation() override;
};
