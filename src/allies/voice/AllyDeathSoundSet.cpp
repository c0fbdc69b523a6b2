/*
 * Keeps the shared death set in a function-local static, whose initialisation is thread-safe.
 */
#include "allies/voice/AllyDeathSoundSet.h"

AllyDeathSoundSet* AllyDeathSoundSet::getInstance() {
    static AllyDeathSoundSet instance;
    return &instance;
}
