/*
 * Counts the events of a run and writes each one to the trace. The counts sit in one shared
 * Tallies that the event functions change and the run report reads through tallies(); damage is
 * traced but not counted.
 */
#include "app/GameEvents.h"

#include "app/RunReport.h"
#include "app/Trace.h"
#include "enemies/EnemyType.h"

#include "engine/Director.h"

namespace GameEvents {

namespace {
// Built on first use, so it is ready whichever caller comes first.
Tallies& mutableTallies() {
    static Tallies t;
    return t;
}
long currentFrame() { return static_cast<long>(engine::Director::getInstance()->getTotalFrames()); }
} // namespace

void spawn(int enemyType, float x, float y) {
    ++mutableTallies().spawned[EnemyType::name(enemyType)];
    Trace::event("spawn", {{"type", EnemyType::name(enemyType)}, {"x", x}, {"y", y}});
}

void kill(int enemyType, int money) {
    // Types 12 and 13, and those outside 0 to 19, add to no kill count but are still traced.
    Tallies& t = mutableTallies();
    if (enemyType >= 0 && enemyType <= 2) ++t.standardKills;
    else if (enemyType >= 3 && enemyType <= 5) ++t.hoverKills;
    else if ((enemyType >= 6 && enemyType <= 11) || (enemyType >= 14 && enemyType <= 16))
        ++t.headKills;
    else if (enemyType >= 17 && enemyType <= 19) ++t.mechKills;
    Trace::event("kill", {{"type", EnemyType::name(enemyType)}, {"money", money}});
}

void damage(int amount, int health) {
    Trace::event("damage", {{"amount", amount}, {"health", health}});
}

void waveEnd(int zone, int wave) {
    Tallies& t = mutableTallies();
    // Only the call that finds the count at 0 stores its frame; later ones just raise the count.
    if (t.endLevelCalls++ == 0) t.firstEndFrame = currentFrame();
    Trace::event("waveEnd", {{"zone", zone}, {"wave", wave}});
}

void save() {
    ++mutableTallies().saves;
    Trace::event("save");
}

const Tallies& tallies() { return mutableTallies(); }
void resetTallies() { mutableTallies() = Tallies{}; }

} // namespace GameEvents
