#pragma once

#include "player/BulletGrenade.h"

// The soldier ally's rocket: flies and goes off as a grenade does, its blast a little lower.
class Rocket final : public BulletGrenade {
public:
    static Rocket* create();

    void postConstruct() override;

protected:
    engine::Vec2 explosionOffset() const override { return {20, -20}; }
};
