#pragma once

#include "allies/voice/AllySoundSet.h"

// What an escort calls out as it opens fire.
class AllyInGameTauntSoundSet final : public AllySoundSet {
public:
    // Built on the first call, kept for the life of the game.
    static AllyInGameTauntSoundSet* getInstance();
    // A line of character `id`, or null when it has none.
    static const std::string* getInGameTauntSoundFile(int id) { return getInstance()->pick(id); }

private:
    AllyInGameTauntSoundSet() : AllySoundSet(AllyVoiceLines::inGame) {}
};
