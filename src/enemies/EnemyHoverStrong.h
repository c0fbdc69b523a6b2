#pragma once

#include "enemies/EnemyHover.h"

// A hover cat that never leaves: once it would fly off it charges and fires again.
class EnemyHoverStrong final : public EnemyHover {
public:
    static EnemyHoverStrong* create() { return engine::createAutoreleased<EnemyHoverStrong>(); }

    void postConstruct() override;
    void step(float dt) override;
    void setStats() override;
    EnemyType::Value getEnemyType() override { return EnemyType::HOVER_STRONG; }
};
