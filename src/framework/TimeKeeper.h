#pragma once

#include "engine/Node.h"

// The game clock: seconds since the process started, counted on every frame of every screen,
// paused or not. Used for rate limits (fire sounds, voice lines).
class TimeKeeper : public engine::Node {
public:
    // Made on first use and kept for the rest of the process.
    static TimeKeeper* getInstance();

    double getTime() const { return time; }
    void update(float dt) override;

private:
    static inline TimeKeeper* instance = nullptr;
    float time = 0;
};
