/*
 * A plain walker with other stats, type and sprites; the step and its collision box are inherited,
 * so changes there reach this cat too.
 */
#pragma once

#include "enemies/EnemyStandardNormal.h"

class EnemyStandardStrong final : public EnemyStandardNormal {
public:
    static EnemyStandardStrong* create() {
        return engine::createAutoreleased<EnemyStandardStrong>();
    }

    void setStats() override;
    EnemyType::Value getEnemyType() override { return EnemyType::STANDARD_STRONG; }
    SpriteData getWalkAnimation() override;
    SpriteData getAttackAnimation() override;
    SpriteData getDeathAnimation() override;
};
