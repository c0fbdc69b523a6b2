#pragma once

#include <functional>
#include <string>
#include <vector>

// A group of interchangeable voice lines, "<base>1.m4a" to "<base><count>.m4a", named once when
// the game starts so that picking one in play builds no string.
class BossLineSet {
public:
    BossLineSet(const char* base, int count);
    BossLineSet(const BossLineSet&) = delete;
    BossLineSet& operator=(const BossLineSet&) = delete;

    // One of the lines at random; null for an empty set.
    const std::string* pick() const;
    const std::vector<std::string>& files() const { return lines; }

    // Every line of every set, for a boss wave to have them ready before it starts. Sets are
    // tables that live as long as the game, so each is listed once, when it is made.
    static void forEachFile(const std::function<void(const std::string&)>& visit);

private:
    static std::vector<const BossLineSet*>& everySet();

    std::vector<std::string> lines;
};
