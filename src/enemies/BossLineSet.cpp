/*
 * Builds a set's file names up front and lists the set for forEachFile to walk.
 */
#include "enemies/BossLineSet.h"

#include <cstdlib>

BossLineSet::BossLineSet(const char* base, int count) {
    for (int n = 1; n <= count; ++n)
        lines.push_back(base + std::to_string(n) + ".m4a");
    // Only the address is kept, so a set must outlive any later walk.
    everySet().push_back(this);
}

const std::string* BossLineSet::pick() const {
    if (lines.empty()) return nullptr;
    return &lines[static_cast<size_t>(lrand48() % static_cast<long>(lines.size()))];
}

std::vector<const BossLineSet*>& BossLineSet::everySet() {
    // Made on first use, so sets constructed during static initialisation can register in any
    // order.
    static std::vector<const BossLineSet*> sets;
    return sets;
}

void BossLineSet::forEachFile(const std::function<void(const std::string&)>& visit) {
    for (const BossLineSet* set : everySet())
        for (const std::string& file : set->files())
            visit(file);
}
