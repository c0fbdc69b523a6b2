#pragma once

#include "framework/GameObject.h"

// The chain of explosions that opens zone 4: from the left edge one runs up to the top of the
// play area and one down to the powerup bar, each then along the edge to x = 100, a new blast
// every 0.1 s. It keeps going while the world is paused.
class Zone4Wave1Explosions : public GameObject {
public:
    static constexpr float spawnDelay = 0.1f;
    static constexpr float spacing = 10;
    static constexpr float lastX = 100;

    static Zone4Wave1Explosions* create();
    void postConstruct() override;
    void update(float dt) override;
    void animationEnd() override;

    // 1 runs up, -1 runs down.
    void setDirection(int d) { direction = d; }
    int getDirection() const { return direction; }

private:
    int direction = 1;
    float timer = 0;
    bool spawnedNext = false;
};
