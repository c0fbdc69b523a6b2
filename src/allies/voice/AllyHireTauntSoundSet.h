#pragma once

#include "allies/voice/AllySoundSet.h"

// The line a character says on being hired in the ally store.
class AllyHireTauntSoundSet final : public AllySoundSet {
public:
    // Built on the first call, kept for the life of the game.
    static AllyHireTauntSoundSet* getInstance();
    // A line of character `id`, or null when it has none.
    static const std::string* getHireTauntSoundFile(int id) { return getInstance()->pick(id); }

private:
    AllyHireTauntSoundSet() : AllySoundSet(AllyVoiceLines::hire) {}
};
