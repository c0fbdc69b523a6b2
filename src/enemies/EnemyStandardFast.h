/*
 * A plain walker with other stats, type and sprites; it inherits the step, and with it the low
 * collision box.
 */
#pragma once

#include "enemies/EnemyStandardNormal.h"

class EnemyStandardFast final : public EnemyStandardNormal {
public:
    static EnemyStandardFast* create() { return engine::createAutoreleased<EnemyStandardFast>(); }

    void setStats() override;
    EnemyType::Value getEnemyType() override { return EnemyType::STANDARD_FAST; }
    SpriteData getWalkAnimation() override;
    SpriteData getAttackAnimation() override;
    SpriteData getDeathAnimation() override;
};
