#pragma once

#include <limits>

// Money and counters stop at the ends of int instead of wrapping round to the other sign.
inline int saturatingAdd(int total, int amount) {
    int sum = 0;
    if (!__builtin_add_overflow(total, amount, &sum)) return sum;
    return amount > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

// A float sum turned back into an int, held to the ints there are.
inline int saturatingInt(float value) {
    // 2^31 is exact as a float; NaN falls to the last line.
    if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (value >= -2147483648.0f) return static_cast<int>(value);
    return std::numeric_limits<int>::min();
}
