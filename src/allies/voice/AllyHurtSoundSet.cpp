/*
 * Keeps the shared hurt set in a function-local static, whose initialisation is thread-safe.
 */
#include "allies/voice/AllyHurtSoundSet.h"

AllyHurtSoundSet* AllyHurtSoundSet::getInstance() {
    static AllyHurtSoundSet instance;
    return &instance;
}
