#include "framework/TimeKeeper.h"

TimeKeeper* TimeKeeper::getInstance() {
    static TimeKeeper* instance = [] {
        TimeKeeper* keeper = engine::createAutoreleased<TimeKeeper>();
        keeper->retain();  // kept for the rest of the process
        return keeper;
    }();
    return instance;
}

void TimeKeeper::update(float dt) { time += dt; }
