/*
 * Counts what happens in a run in one shared Tallies object and passes most events on to the trace
 * as well. The counting goes on whether or not a trace is open, so the run report does not depend
 * on it. Some events only go to the trace and some are only counted.
 */
#include "events/GameEvents.h"

#include "events/Trace.h"

#include "engine/Director.h"

#include <string_view>

namespace GameEvents {

namespace {
// The one copy of the counters, made on first use and changed by the functions below; outside
// callers get it read-only through tallies().
Tallies& mutableTallies() {
    static Tallies t;
    return t;
}
long currentFrame() {
    return static_cast<long>(engine::Director::getInstance()->getTotalFrames());
}
} // namespace

// The trace's fields are only built while a trace is being written: play allocates nothing for
// events nobody records.
void spawn(const char* type, float x, float y) {
    std::map<std::string, int, std::less<>>& spawned = mutableTallies().spawned;
    // Looking up by view spares building a string for a type already counted; only the first spawn
    // of a type copies its name into the map.
    std::string_view name = type;
    auto counted = spawned.find(name);
    if (counted == spawned.end()) counted = spawned.emplace(name, 0).first;
    ++counted->second;
    if (Trace::isOpen()) Trace::event("spawn", {{"type", type}, {"x", x}, {"y", y}});
}

void kill(const char* type, KillKind kind, int money, bool survival) {
    Tallies& t = mutableTallies();
    switch (kind) {
    case KillKind::STANDARD:
        ++t.standardKills;
        break;
    case KillKind::HOVER:
        ++t.hoverKills;
        break;
    case KillKind::HEAD:
        ++t.headKills;
        break;
    case KillKind::MECH:
        ++t.mechKills;
        break;
    case KillKind::NONE:
        break;
    }
    if (survival) ++t.survivalKills;
    // Trace::event returns at once when nothing is open, so this test saves building the fields
    // and does not change what is written.
    if (Trace::isOpen()) Trace::event("kill", {{"type", type}, {"money", money}});
}

void damage(int amount, int health) {
    if (Trace::isOpen()) Trace::event("damage", {{"amount", amount}, {"health", health}});
}

void waveEnd(int zone, int wave) {
    Tallies& t = mutableTallies();
    // Only the first call sets the frame. Calls at frames 900 and 1400 leave a count of 2 and a
    // firstEndFrame of 900.
    if (t.endLevelCalls++ == 0) t.firstEndFrame = currentFrame();
    Trace::event("waveEnd", {{"zone", zone}, {"wave", wave}});
}

void death(bool survival, int zone, int wave) {
    Tallies& t = mutableTallies();
    ++t.deaths;
    if (survival) {
        // Each survival death overwrites the frame of the one before, and survivalRun puts it back
        // to -1.
        t.survivalDeathFrame = currentFrame();
        Trace::event("death");
    } else {
        ++t.careerDeaths;
        Trace::event("death", {{"zone", zone}, {"wave", wave}});
    }
}

void video(const std::string& name) {
    Trace::event("video", {{"file", name}});
}

void save() {
    ++mutableTallies().saves;
    Trace::event("save");
}

void pickupsInPlay() {
    mutableTallies().pickupsInPlay = true;
}

void crateDropped() {
    ++mutableTallies().cratesDropped;
}

void pickup(const char* kind, float x, float y) {
    ++mutableTallies().cratesCollected;
    if (Trace::isOpen()) Trace::event("pickup", {{"kind", kind}, {"x", x}, {"y", y}});
}

void powerup(const char* kind) {
    ++mutableTallies().powerupsUsed;
    if (Trace::isOpen()) Trace::event("powerup", {{"kind", kind}});
}

void survivalRun(int difficulty) {
    Tallies& t = mutableTallies();
    t.survivalPlayed = true;
    ++t.survivalRuns;
    t.survivalDifficulty = difficulty;
    t.survivalDeathFrame = -1;
}

void achievement(int id, const std::string& title) {
    mutableTallies().achievements.push_back(id);
    Trace::event("achievement", {{"id", id}, {"title", title}});
}

// The reference is live: later events and resetTallies show through it, so copy it to keep a
// snapshot.
const Tallies& tallies() {
    return mutableTallies();
}
void resetTallies() {
    mutableTallies() = Tallies{};
}

} // namespace GameEvents
