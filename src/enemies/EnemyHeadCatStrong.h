/*
 * A rider that differs from the base head cat in health, type and sprite, and inherits how it is
 * carried and shot off.
 */
#pragma once

#include "enemies/EnemyHeadCatHead.h"

class EnemyHeadCatStrong final : public EnemyHeadCatHead {
public:
    static EnemyHeadCatStrong* create() { return engine::createAutoreleased<EnemyHeadCatStrong>(); }

    void setStats() override;
    EnemyType::Value getEnemyType() override { return EnemyType::HEADCAT_STRONG; }
    SpriteData getWalkAnimation() override;
};
