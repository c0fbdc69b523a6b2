#pragma once

#include "engine/Geometry.h"

class AllyStore;
class MidWaveScene;

// The bot's hiring between waves, as a player would do it: when an ally dearer than the one it
// has of that kind is open and owned or affordable, it goes from the mid-wave screen to that
// kind's tab of the ally store, pages to the ally, hires it and goes back. Of allies sold at the
// same price (the heavy ones come free), the one with the longer stat bars. It only says where
// to touch.
class AllyPilot {
public:
    // One trip to the store for each stop on the mid-wave screen; `stop` numbers the stops.
    bool atMidWave(const MidWaveScene& screen, int stop, engine::Vec2& at);
    bool inStore(const AllyStore& store, int stop, engine::Vec2& at);

    // The ally of that kind (a Pages tab) worth hiring now, -1 when there is none.
    static int betterAlly(int type);

private:
    int visited = -1;
};
