/*
 * Keeps the shared fight-call set in a function-local static, whose initialisation is thread-safe.
 */
#include "allies/voice/AllyInGameTauntSoundSet.h"

AllyInGameTauntSoundSet* AllyInGameTauntSoundSet::getInstance() {
    static AllyInGameTauntSoundSet instance;
    return &instance;
}
