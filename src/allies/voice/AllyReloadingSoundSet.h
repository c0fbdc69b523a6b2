#pragma once

#include "allies/voice/AllySoundSet.h"

// What a heavy escort says while it cools down.
class AllyReloadingSoundSet final : public AllySoundSet {
public:
    // Built on the first call, kept for the life of the game.
    static AllyReloadingSoundSet* getInstance();
    // A line of character `id`, or null when it has none.
    static const std::string* getReloadingSoundFile(int id) { return getInstance()->pick(id); }

private:
    AllyReloadingSoundSet() : AllySoundSet(AllyVoiceLines::reloading) {}
};
