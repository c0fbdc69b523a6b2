#pragma once

#include "framework/GameObject.h"

// A far backdrop that drifts left at a fraction of the world's speed, for depth. It never wraps:
// its picture is wide enough for the wave.
class ParallaxBackground : public GameObject {
public:
    static constexpr float defaultMovementRatio = 1.0f / 30.0f;

    static ParallaxBackground* create();
    void postConstruct() override;
    void update(float dt) override;
    void step(float dt) override;

    void setMovementRatio(float ratio) { movementRatio = ratio; }
    float getMovementRatio() const { return movementRatio; }

private:
    float movementRatio = defaultMovementRatio;
};
