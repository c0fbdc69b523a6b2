#include "engine/Clock.h"

#include "engine/Director.h"

#include <optional>

namespace engine {

namespace {
std::optional<std::time_t> fixedSeconds;
// A fixed clock still runs with the game, a second to every 60 frames, as the real one does
// while it plays: each wave begun later in a run, a retry included, draws other numbers, and
// the same run always draws the same ones.
constexpr unsigned framesPerSecond = 60;
} // namespace

std::time_t wallClockSeconds() {
    if (!fixedSeconds) return std::time(nullptr);
    return *fixedSeconds +
           static_cast<std::time_t>(Director::getInstance()->getTotalFrames() / framesPerSecond);
}

void fixWallClock(std::time_t seconds) {
    fixedSeconds = seconds;
}

} // namespace engine
