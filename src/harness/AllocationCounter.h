#pragma once

#include <cstdint>

// Every heap allocation the program makes, counted, so a profile can say how many a frame makes.
// In the ordinary build the C library's allocation functions are wrapped, so what the libraries
// underneath allocate (fonts, pictures, sound) counts as much as the game's own `new`. Under the
// sanitizers, which own the allocator, the count comes from their allocation hook instead. Where
// neither can be done (the browser build) only operator new is counted.
namespace AllocationCounter {

// Allocations since the program started (since the counter was set up, under the sanitizers).
uint64_t count();

// Whether count() sees the C library's allocations as well as operator new.
bool countsEveryAllocation();

} // namespace AllocationCounter
