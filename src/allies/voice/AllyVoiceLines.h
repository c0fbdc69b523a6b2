#pragma once

#include "allies/AllyData.h"

#include <array>

// What Tom and the allies say, set by set: per ally id, the category part of the file names and
// the line parts, space-separated, in list order (a line listed twice comes up twice as often).
struct AllyVoiceLines {
    struct Speaker {
        const char* category;
        const char* lines;
    };
    using Set = std::array<Speaker, AllyData::allyCount>;

    // The speaker part of the file names, by ally id.
    static constexpr std::array<const char*, AllyData::allyCount> speakers = {
        "tom", "nicholas", "deadeye", "grusha", "desmond",   "benny",
        "jen", "hugbot",   "psychic", "dirk",   "mrsJohnson"};

    static const Set hire;
    static const Set inGame;
    static const Set hurt;
    static const Set death;
    static const Set reloading;
};
