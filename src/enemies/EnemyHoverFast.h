/*
 * A quicker hover cat that inherits the whole flight and firing cycle, changing only stats and
 * type.
 */
#pragma once

#include "enemies/EnemyHover.h"

class EnemyHoverFast final : public EnemyHover {
public:
    static EnemyHoverFast* create() { return engine::createAutoreleased<EnemyHoverFast>(); }

    void setStats() override;
    EnemyType::Value getEnemyType() override { return EnemyType::HOVER_FAST; }
};
