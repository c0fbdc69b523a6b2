/*
 * Sums frame times in one lazily created node.
 */
#include "framework/TimeKeeper.h"

TimeKeeper* TimeKeeper::getInstance() {
    if (instance == nullptr) {
        instance = engine::createAutoreleased<TimeKeeper>();
        // Without this, the autorelease pool would free it.
        instance->retain();
    }
    return instance;
}

void TimeKeeper::update(float dt) {
    time += dt;
}
