#pragma once

#include "player/Bullet.h"

// The train: a projectile the width of a carriage that crosses the whole screen along the bottom
// of the street while the world is frozen, passing through everything, and clears the street
// once it has gone.
class ILikeTrains final : public Bullet {
public:
    static constexpr int trainStrength = 1500;
    static constexpr float trainSpeed = 8;
    // The buffers at the back do not count as train.
    static constexpr float tailTrim = 15;

    static ILikeTrains* create() { return engine::createAutoreleased<ILikeTrains>(); }
    // Sets the train up off the left edge and freezes the world.
    bool init() override;

    // Moves on even while the world is frozen.
    void update(float dt) override;
    void impact(GameObject* target) override;
    void onRemove() override;
};
