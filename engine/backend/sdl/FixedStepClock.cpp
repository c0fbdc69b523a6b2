#include "engine/backend/sdl/FixedStepClock.h"

#include <algorithm>
#include <cmath>

namespace engine {

int FixedStepClock::advance(double elapsedSeconds) {
    // A clock that went backwards or a nonsense value must not stall or flood the world.
    if (!std::isfinite(elapsedSeconds) || elapsedSeconds < 0) elapsedSeconds = 0;
    accumulated += elapsedSeconds;
    int steps = 0;
    while (accumulated >= stepTime - jitterTolerance && steps < maxCatchUpSteps) {
        accumulated -= stepTime;
        ++steps;
    }
    // Whatever is still owed after the catch-up is dropped: the world slows down through a
    // stall rather than racing after it.
    if (accumulated >= stepTime - jitterTolerance) accumulated = 0;
    return steps;
}

double FixedStepClock::secondsUntilNextStep() const {
    return std::max(0.0, stepTime - jitterTolerance - accumulated);
}

} // namespace engine
