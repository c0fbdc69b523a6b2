/*
 * Keeps the shared reload set in a function-local static, whose initialisation is thread-safe.
 */
#include "allies/voice/AllyReloadingSoundSet.h"

AllyReloadingSoundSet* AllyReloadingSoundSet::getInstance() {
    static AllyReloadingSoundSet instance;
    return &instance;
}
