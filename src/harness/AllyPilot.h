#pragma once

#include "engine/Geometry.h"

class AllyStore;
class MainMenu;
class MidWaveScene;

// The bot's hiring between waves, as a player would do it: when an ally dearer than the one it
// has of that kind is open and owned or affordable, it goes from the mid-wave screen to that
// kind's tab of the ally store (or from the hub to the store and over to that tab), pages to the
// ally, hires it and goes back. Of allies sold at the same price (the heavy ones come free), the
// one with the longer stat bars. When a wave keeps beating it, it tries the other heavy allies it
// has, one after another, as a player does who cannot tell from the bars which one that wave
// wants. It only says where to touch.
class AllyPilot {
public:
    // One trip to the store for each stop on the mid-wave screen; `stop` numbers the stops.
    bool atMidWave(const MidWaveScene& screen, int stop, engine::Vec2& at);
    // An ally is worth a trip to the store at this stop.
    bool wantsToHire(int stop) const;
    // The store's button on the career hub, once it is up.
    bool atHub(const MainMenu& hub, int stop, engine::Vec2& at);
    bool inStore(const AllyStore& store, int stop, engine::Vec2& at);

    // The ally of that kind (a Pages tab) worth hiring now, -1 when there is none.
    int betterAlly(int type) const;
    // The wave (numbered as CareerLog::currentWave) keeps beating the bot: picks a heavy ally it
    // has not yet taken into that wave; false when it has taken them all.
    bool tryAnotherHeavy(int wave);

private:
    int visited = -1;
    // The heavy ally being tried, -1 while none is; and the ones already taken into the wave
    // that beats the bot, a bit for each ally id.
    int heavyOnTrial = -1;
    int trialWave = -1;
    unsigned heaviesTried = 0;
};
