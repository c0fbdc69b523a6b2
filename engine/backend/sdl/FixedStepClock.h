#pragma once

namespace engine {

// Turns the real time between presents into a whole number of 1/60 s world steps. The remainder
// carries over, so over any stretch the world gets one step per 1/60 s of real time, whatever the
// monitor's refresh rate. After a stall only a few steps are caught up; the rest of the debt is
// dropped so the game does not race afterwards.
class FixedStepClock {
public:
    static constexpr double stepTime = 1.0 / 60.0;
    static constexpr int maxCatchUpSteps = 4;
    // Presents a hair early or late on a 60 Hz monitor still give exactly one step each, instead
    // of alternating between none and two.
    static constexpr double jitterTolerance = 0.0005;

    // Adds the seconds since the last call and returns how many steps to run now.
    int advance(double elapsedSeconds);
    // Forgets any time owed (after the loop was stopped, a video, a resume from background).
    void restart() { accumulated = 0; }
    // How long until the next step is due, for loops without vsync to sleep.
    double secondsUntilNextStep() const;
    double owed() const { return accumulated; }

private:
    double accumulated = 0;
};

} // namespace engine
