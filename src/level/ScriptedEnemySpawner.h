#pragma once

#include "level/EnemySpawner.h"

#include "engine/Ref.h"

#include <span>

// A spawner that plays a fixed wave script from the first entry to the last, once.
class ScriptedEnemySpawner : public EnemySpawner {
public:
    const EnemySpawnEntry* getNextEnemy() override;
    bool hasNextEnemy() override;

    int getEntryCount() const { return entryCount; }

protected:
    // For the subclasses' init: the spawner set-up, then the wave's script.
    bool initWithScript(std::span<const EnemySpawnEntry> wave);

private:
    std::span<const EnemySpawnEntry> script;
    int nextEntry = 0;
    int entryCount = 0;
};

// One class per career wave, as the rest of the game names them; each is just its script, a
// table `entries` in its *Data.cpp.
template <typename Self> class CareerWaveSpawner : public ScriptedEnemySpawner {
public:
    static Self* create() { return engine::createAutoreleased<Self>(); }
    bool init() override { return initWithScript(Self::entries); }
};
