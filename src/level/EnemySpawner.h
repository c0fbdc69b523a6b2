#pragma once

#include "framework/GameObject.h"
#include "level/EnemySpawnEntry.h"

#include <functional>
#include <optional>

class LevelEnemy;

// Measures how far the world has scrolled and brings in the next cat of its list once the list
// reaches that distance, just inside the right edge of the screen, in its parent (the GameArea).
// At most one cat a frame, strictly in list order; nothing while paused or while the world
// stands still. Subclasses supply the list.
class EnemySpawner : public GameObject {
public:
    // Called for every cat a spawner brings in, once it is in the area, with its entry's type
    // and where it was placed (for tests; the run report and trace hear of it through
    // GameEvents). Empty by default.
    using SpawnObserver = std::function<void(int type, float x, float y)>;

    bool init() override;
    // Registers for the frame callback.
    void postConstruct() override;
    void update(float dt) override;
    void step(float dt) override;

    // The next entry of the list, advancing past it; nullptr once the list is used up.
    virtual const EnemySpawnEntry* getNextEnemy() = 0;
    virtual bool hasNextEnemy() = 0;

    // A new cat of the given kind; kinds the game does not know make a standard cat.
    static LevelEnemy* createEnemyFromType(int type);

    static void setSpawnObserver(SpawnObserver observer);
    // Reports a new cat to the game's events and the observer; screens that place cats
    // themselves call it too.
    static void notifySpawn(int type, engine::Vec2 position);

    // Starts at the screen width: the distance is that of the screen's right edge.
    float getDistanceTravelled() const { return distanceTravelled; }
    bool hasPendingEntry() const { return pendingEntry.has_value(); }

protected:
    // The cat for one entry; the kind's factory unless a subclass knows better.
    virtual GameObject* createEnemy(const EnemySpawnEntry& entry);
    // For spawners whose entries give the distance from the previous cat rather than from the
    // start.
    void resetDistanceTravelled() { distanceTravelled = 0; }

private:
    void spawn(const EnemySpawnEntry& entry);

    float distanceTravelled = 0;
    // Kept by value: a generating subclass may reuse the storage it handed out.
    std::optional<EnemySpawnEntry> pendingEntry;

    static inline SpawnObserver spawnObserver;
};
