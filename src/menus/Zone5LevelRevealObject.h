#pragma once

#include "framework/GameObject.h"

class GameSprite;

// The fifth zone's map icon appearing under an explosion; a second after the blast has died
// down the game goes on to the mid-wave screen.
class Zone5LevelRevealObject final : public GameObject {
public:
    static constexpr float delayAfterExplosion = 1.0f;
    static constexpr int explosionZOrder = 1000;

    static Zone5LevelRevealObject* create();
    void postConstruct() override;
    void animationEnd() override;
    void update(float dt) override;

private:
    // Child, not owned.
    GameSprite* explosion = nullptr;
    bool revealed = false;
    bool movedOn = false;
    float timer = 0;
};
