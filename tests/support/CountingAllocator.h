#pragma once

#include <functional>

// Counts the heap allocations `work` makes: every allocation of the test program goes through the
// replaced operators, which count only while this runs.
long countAllocations(const std::function<void()>& work);
