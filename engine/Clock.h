#pragma once

#include <ctime>

namespace engine {

// The wall clock the game seeds its random numbers from. Fixing it (--seed) makes runs repeat:
// it then starts at the given second and runs with the frames.
std::time_t wallClockSeconds();
void fixWallClock(std::time_t seconds);

} // namespace engine
