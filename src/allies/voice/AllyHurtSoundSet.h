#pragma once

#include "allies/voice/AllySoundSet.h"

// The cry of a character who is hit.
class AllyHurtSoundSet final : public AllySoundSet {
public:
    // Built on the first call, kept for the life of the game.
    static AllyHurtSoundSet* getInstance();
    // A line of character `id`, or null when it has none.
    static const std::string* getHurtSoundFile(int id) { return getInstance()->pick(id); }

private:
    AllyHurtSoundSet() : AllySoundSet(AllyVoiceLines::hurt) {}
};
