#pragma once

#include <ctime>

namespace engine {

// The wall clock the game seeds its random numbers from. Fixing it (--seed) makes runs repeat.
std::time_t wallClockSeconds();
void fixWallClock(std::time_t seconds);

} // namespace engine
