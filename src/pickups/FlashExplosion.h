#pragma once

#include "framework/GameObject.h"

// The white flash over the whole screen that opens and closes a powerup: solid white, then a
// fade. It runs on real time, whatever the pause.
class FlashExplosion final : public GameObject {
public:
    static constexpr int STATE_SOLID = 0;
    static constexpr int STATE_FADING = 1;
    static constexpr float whiteTime = 0.3f;
    static constexpr float fadeTime = 0.3f;
    // Over the play area, under the HUD.
    static constexpr int depth = 4000;

    static FlashExplosion* create() { return engine::createAutoreleased<FlashExplosion>(); }

    // Adds a flash to the level (the current area's parent) and starts it.
    static void flashScreen();

    void postConstruct() override;
    void update(float dt) override;

    int getState() const { return state; }

private:
    float timer = 0;
    int state = STATE_SOLID;
};
