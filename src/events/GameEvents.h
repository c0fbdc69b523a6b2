#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// Where the game reports what happened in a run: each event goes to the trace (--trace) and into
// the tallies of the run report (--report). It sits low in the house and knows no game class:
// whoever reports an event hands it the names and kinds it records.
namespace GameEvents {

// The career counter a killed cat counts towards; the reserved kinds count nowhere.
enum class KillKind { NONE, STANDARD, HOVER, HEAD, MECH };

// A cat created by a spawner or a scene, by its EnemyType name.
void spawn(const char* type, float x, float y);
// A cat killed by the player, with the money it paid (0 where it pays nothing), in a survival
// run or in the career.
void kill(const char* type, KillKind kind, int money, bool survival);
// A hit on the player and the health left.
void damage(int amount, int health);
void waveEnd(int zone, int wave);
// The player's character died: the death screen is up. A career death names its wave.
void death(bool survival, int zone, int wave);
// A video asked of the platform (the splash, a cutscene).
void video(const std::string& name);
void save();
// A screen with the powerup bar, where cats may leave crates: the report then lists pickups.
void pickupsInPlay();
// A crate a killed cat left.
void crateDropped();
// A crate the player collected (its PickupConfig name), and where it lay in the play area.
void pickup(const char* kind, float x, float y);
// A powerup launched from the bar (its PowerupType name).
void powerup(const char* kind);
// A survival run has started (its difficulty, -1 for the cameo run): the report then lists it.
void survivalRun(int difficulty);
// A survival achievement earned in this run.
void achievement(int id, const std::string& title);

struct Tallies {
    std::map<std::string, int, std::less<>> spawned; // by EnemyType name
    int standardKills = 0;
    int hoverKills = 0;
    int headKills = 0;
    int mechKills = 0;
    int endLevelCalls = 0;
    int deaths = 0;
    // Of those, the ones in a career wave.
    int careerDeaths = 0;
    int survivalRuns = 0;
    long firstEndFrame = -1;
    int saves = 0;
    bool pickupsInPlay = false;
    int cratesDropped = 0;
    int cratesCollected = 0;
    int powerupsUsed = 0;
    bool survivalPlayed = false;
    int survivalDifficulty = 0;
    // Cats killed in survival runs.
    int survivalKills = 0;
    // When the last survival run ended in a death, -1 while it goes on.
    long survivalDeathFrame = -1;
    std::vector<int> achievements; // ids, in the order earned
};
const Tallies& tallies();
void resetTallies();

} // namespace GameEvents
