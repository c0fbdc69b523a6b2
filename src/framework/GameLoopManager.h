#pragma once

#include "engine/Node.h"

// An empty per-frame node each screen carries; it registers for the frame callback and does
// nothing in it.
class GameLoopManager : public engine::Node {
public:
    static GameLoopManager* create();
    bool init() override;
    void update(float dt) override;
};
