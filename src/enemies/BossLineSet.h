#pragma once

#include <string>
#include <vector>

// A group of interchangeable voice lines, "<base>1.m4a" to "<base><count>.m4a", named once when
// the game starts so that picking one in play builds no string.
class BossLineSet {
public:
    BossLineSet(const char* base, int count);

    // One of the lines at random; null for an empty set.
    const std::string* pick() const;
    const std::vector<std::string>& files() const { return lines; }

private:
    std::vector<std::string> lines;
};
