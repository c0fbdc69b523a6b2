#pragma once

#include <cstdint>

// Every heap allocation the program makes through operator new, counted, so a profile can say how
// many a frame makes. Linking this in replaces the global operator new and delete.
namespace AllocationCounter {

// Allocations since the program started.
uint64_t count();

} // namespace AllocationCounter
