/*
 * Builds the voice file names once, when the single instance is first asked for, and then hands
 * out random picks. Each group is an array of lists, and getIndex gives the slot of a victim kind
 * in all three.
 */
#include "enemies/HeadCatSoundSet.h"

#include "enemies/EnemyType.h"

#include <cstdlib>

namespace {

// The counts are filled by position: zombie, death, saved.
struct SpeakerLines {
    const char* speaker;
    int zombie;
    int death;
    int saved;
};

// Row order must match getIndex. There is one row fewer than speakerCount, so slot 5 stays empty
// for kinds without lines.
constexpr std::array<SpeakerLines, HeadCatSoundSet::speakerCount - 1> lines{{
    {"fizzlebop", 6, 4, 4},
    {"rollobask", 4, 6, 8},
    {"mopsy9", 4, 5, 3},
    {"zub", 5, 5, 3},
    {"fennick", 7, 5, 3},
}};

std::vector<std::string> files(const char* speaker, const char* group, int count) {
    std::vector<std::string> out;
    // Numbering starts at 1: zub with death and 5 gives dialogue_enemy_head_zub_death1.m4a up to
    // death5.m4a.
    for (int n = 1; n <= count; ++n)
        out.push_back(std::string("dialogue_enemy_head_") + speaker + "_" + group +
                      std::to_string(n) + ".m4a");
    return out;
}

} // namespace

HeadCatSoundSet* HeadCatSoundSet::getInstance() {
    static HeadCatSoundSet instance;
    return &instance;
}

HeadCatSoundSet::HeadCatSoundSet() {
    for (size_t i = 0; i < lines.size(); ++i) {
        zombie[i] = files(lines[i].speaker, "zombie", lines[i].zombie);
        death[i] = files(lines[i].speaker, "death", lines[i].death);
        saved[i] = files(lines[i].speaker, "saved", lines[i].saved);
    }
}

int HeadCatSoundSet::getIndex(int type) {
    switch (type) {
    case EnemyType::HEADCAT_FIZZLEBOP:
        return 0;
    case EnemyType::HEADCAT_ROLLOBASK:
        return 1;
    case EnemyType::HEADCAT_MOPSY9:
        return 2;
    case EnemyType::HEADCAT_ZUB:
        return 3;
    case EnemyType::HEADCAT_FENNICK:
        return 4;
    default:
        return 5;
    }
}

const std::string* HeadCatSoundSet::pick(const Group& group, int type) {
    const std::vector<std::string>& list = group[getIndex(type)];
    // Also keeps the modulo below from dividing by zero.
    if (list.empty()) return nullptr;
    return &list[lrand48() % static_cast<long>(list.size())];
}

const std::string* HeadCatSoundSet::getZombieSoundFile(int type) const {
    return pick(zombie, type);
}
const std::string* HeadCatSoundSet::getDeathSoundFile(int type) const {
    return pick(death, type);
}
const std::string* HeadCatSoundSet::getSavedSoundFile(int type) const {
    return pick(saved, type);
}
