#pragma once

#include <functional>
#include <map>
#include <string>

// Where the game reports what happened in a run: each event goes to the trace (--trace) and into
// the tallies of the run report (--report).
namespace GameEvents {

// A cat created by a spawner or a scene.
void spawn(int enemyType, float x, float y);
// A cat killed by the player, with the money it paid (0 where it pays nothing).
void kill(int enemyType, int money);
// A hit on the player and the health left.
void damage(int amount, int health);
void waveEnd(int zone, int wave);
void save();

struct Tallies {
    std::map<std::string, int, std::less<>> spawned; // by EnemyType name
    int standardKills = 0;
    int hoverKills = 0;
    int headKills = 0;
    int mechKills = 0;
    int endLevelCalls = 0;
    long firstEndFrame = -1;
    int saves = 0;
};
const Tallies& tallies();
void resetTallies();

} // namespace GameEvents
