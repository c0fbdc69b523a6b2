/*
 * Expands the voice tables into full file names once, so a pick only has to choose an index.
 */
#include "allies/voice/AllySoundSet.h"

#include <cstdlib>
#include <sstream>

AllySoundSet::AllySoundSet(const AllyVoiceLines::Set& set) {
    for (int id = 0; id < AllyData::allyCount; ++id) {
        std::istringstream lines(set[id].lines);
        std::string line;
        // Splitting on whitespace gives an empty list no files and a repeated line two entries.
        // Tom's first hurt line becomes dialogue_tom_hurt_hurt1.m4a.
        while (lines >> line)
            files[id].push_back(std::string("dialogue_") + AllyVoiceLines::speakers[id] + "_" +
                                set[id].category + "_" + line + ".m4a");
    }
}

const std::string* AllySoundSet::pick(int id) const {
    // Both checks must precede the pick: the index is unchecked, and an empty list would mean a
    // modulo by zero.
    if (!AllyData::isAllyId(id) || files[id].empty()) return nullptr;
    return &files[id][lrand48() % static_cast<long>(files[id].size())];
}
