#include "engine/Clock.h"

#include <optional>

namespace engine {

namespace {
std::optional<std::time_t> fixedSeconds;
}

std::time_t wallClockSeconds() { return fixedSeconds ? *fixedSeconds : std::time(nullptr); }
void fixWallClock(std::time_t seconds) { fixedSeconds = seconds; }

} // namespace engine
