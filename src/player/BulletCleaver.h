#pragma once

#include "player/Bullet.h"

// The Mrs Johnson ally's thrown cleaver: spins on its way and sticks in the first thing it hits,
// riding along with it from then on.
class BulletCleaver final : public Bullet {
public:
    // Degrees per step.
    static constexpr float rotationSpeed = 20;

    static BulletCleaver* create();

    void postConstruct() override;
    // Aims the throw at `t` (world coordinates).
    void setTargetPosition(engine::Vec2 t);
    engine::Vec2 getTargetPosition() const { return targetPosition; }
    engine::Vec2 getStartPosition() const { return startPosition; }
    bool isStuck() const { return stuck; }

    void step(float dt) override;
    void impact(GameObject* target) override;

private:
    engine::Vec2 targetPosition;
    engine::Vec2 startPosition;
    bool stuck = false;
};
