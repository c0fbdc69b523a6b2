/*
 * Keeps the shared hire set in a function-local static, whose initialisation is thread-safe.
 */
#include "allies/voice/AllyHireTauntSoundSet.h"

AllyHireTauntSoundSet* AllyHireTauntSoundSet::getInstance() {
    static AllyHireTauntSoundSet instance;
    return &instance;
}
