#pragma once

#include "framework/GameObject.h"
#include "framework/GameSprite.h"
#include "player/BulletHits.h"

#include "engine/Geometry.h"

#include <vector>

// A stand-in for the enemy side: a box that takes the player's fire every step under the shared
// hit rule and writes down the damage it was dealt.
class TestTarget final : public GameObject {
public:
    static TestTarget* create(float width = 32, float height = 32) {
        TestTarget* target = engine::createAutoreleased<TestTarget>();
        if (target != nullptr) target->getGameSprite()->setCollisionBox({0, 0, width, height});
        return target;
    }
    bool init() override {
        if (!GameObject::init()) return false;
        scheduleUpdate();
        return true;
    }
    void update(float dt) override { stepUnlessPaused(dt); }
    void step(float) override {
        hits.take(this, [this](int strength) { damage.push_back(strength); });
    }

    int total() const {
        int sum = 0;
        for (int d : damage)
            sum += d;
        return sum;
    }

    std::vector<int> damage;

private:
    BulletHits hits;
};
