#pragma once

#include "framework/GameObject.h"

// A cluster of blasts that keeps going off across a 50 by 50 square above its place, one after
// another, until its owner takes it away. Marks a boss or a boss's machine that is done for.
class Explosions final : public GameObject {
public:
    static constexpr int spread = 50;

    static Explosions* create();
    bool init() override;
    void postConstruct() override;
    void animationEnd() override;

    engine::Vec2 getBasePosition() const { return basePosition; }

private:
    engine::Vec2 basePosition;
};
