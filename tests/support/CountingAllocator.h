#pragma once

#include <functional>

// Counts the heap allocations made while `work` runs: every allocation of the test program goes
// through the game's counting operators.
long countAllocations(const std::function<void()>& work);
