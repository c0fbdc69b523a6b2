#pragma once

#include "allies/voice/AllySoundSet.h"

// The last words of the character whose fall ends the run.
class AllyDeathSoundSet final : public AllySoundSet {
public:
    // Built on the first call, kept for the life of the game.
    static AllyDeathSoundSet* getInstance();
    // A line of character `id`, or null when it has none.
    static const std::string* getDeathSoundFile(int id) { return getInstance()->pick(id); }

private:
    AllyDeathSoundSet() : AllySoundSet(AllyVoiceLines::death) {}
};
