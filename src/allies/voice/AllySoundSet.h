#pragma once

#include "allies/voice/AllyVoiceLines.h"

#include <array>
#include <string>
#include <vector>

// One kind of voice line for every character: the file names of each speaker's list, built
// once, and a pick at random among them.
class AllySoundSet {
public:
    // A file of `id`'s list, every entry as likely as the next (no memory of earlier picks);
    // null for an empty list or an id that is no character.
    const std::string* pick(int id) const;
    const std::vector<std::string>& filesOf(int id) const { return files.at(id); }

protected:
    explicit AllySoundSet(const AllyVoiceLines::Set& set);

private:
    std::array<std::vector<std::string>, AllyData::allyCount> files;
};
