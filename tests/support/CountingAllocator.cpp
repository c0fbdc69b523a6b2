// The test program counts with the game's own hook (harness/AllocationCounter), which replaces the
// global allocation functions for the whole program.
#include "support/CountingAllocator.h"

#include "harness/AllocationCounter.h"

#include <cstdint>

long countAllocations(const std::function<void()>& work) {
    uint64_t before = AllocationCounter::count();
    work();
    return static_cast<long>(AllocationCounter::count() - before);
}
