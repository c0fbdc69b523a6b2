#pragma once

#include "engine/Node.h"

// The game clock: seconds since the process started, counted on every frame of every screen,
// paused or not. Used for rate limits (fire sounds, voice lines).
class TimeKeeper : public engine::Node {
public:
    static TimeKeeper* getInstance();

    double getTime() const { return time; }
    void update(float dt) override;

private:
    float time = 0;
};
