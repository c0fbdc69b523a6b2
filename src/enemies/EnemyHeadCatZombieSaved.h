#pragma once

#include "framework/GameObject.h"

// A saved victim: it stands on the street for a moment, then blinks out.
class EnemyHeadCatZombieSaved final : public GameObject {
public:
    static constexpr float standTime = 0.6f;
    static constexpr float blinkTime = 0.1f;
    // The toggle after this many is the last: the figure goes.
    static constexpr int toggles = 6;

    static EnemyHeadCatZombieSaved* create() {
        return engine::createAutoreleased<EnemyHeadCatZombieSaved>();
    }

    void postConstruct() override;
    void update(float dt) override;

    int getToggleCount() const { return toggleCount; }

private:
    void toggle();

    bool blinking = false;
    float timer = 0;
    int toggleCount = 0;
};
