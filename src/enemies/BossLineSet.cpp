#include "enemies/BossLineSet.h"

#include <cstdlib>

BossLineSet::BossLineSet(const char* base, int count) {
    for (int n = 1; n <= count; ++n)
        lines.push_back(base + std::to_string(n) + ".m4a");
}

const std::string* BossLineSet::pick() const {
    if (lines.empty()) return nullptr;
    return &lines[static_cast<size_t>(lrand48() % static_cast<long>(lines.size()))];
}
