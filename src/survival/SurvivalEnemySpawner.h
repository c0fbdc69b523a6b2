#pragma once

#include "enemies/EnemyType.h"
#include "level/EnemySpawner.h"

#include <cstdint>
#include <span>
#include <vector>

// Kinds that join a survival spawner's pool once it has handed out `atCount` cats: `kinds`,
// `times` over. A kind listed often is drawn often.
struct SurvivalPoolAddition {
    uint64_t atCount;
    std::span<const EnemyType::Value> kinds;
    int times;
};

// What sets one survival run's cats apart: the gaps between them, the pool they start from and
// how it grows, and how the largest gap shrinks as the run goes on.
struct SurvivalSpawnerSettings {
    float minimumGap;
    float maximumGap;
    std::span<const EnemyType::Value> startKinds;
    int startTimes;
    std::span<const SurvivalPoolAddition> additions;
    // The largest gap shrinks at every rampEvery-th cat from rampFrom to rampUntil (0: no end).
    uint64_t rampEvery;
    uint64_t rampFrom;
    uint64_t rampUntil;
};

// The endless spawner of a survival run: each cat is drawn from a pool that grows with the run,
// on a random lane, a random gap after the one before; the gaps close in as the run goes on.
class SurvivalEnemySpawner : public EnemySpawner {
public:
    static constexpr float highestLane = 70;
    static constexpr float lowestLane = 30;
    static constexpr float rampStep = 5;
    // The largest gap never comes closer to the smallest than this.
    static constexpr float leastSpread = 10;

    // Fills the pool it starts with.
    bool init() override;
    bool hasNextEnemy() override { return true; }
    const EnemySpawnEntry* getNextEnemy() override;

    const std::vector<EnemyType::Value>& getPool() const { return pool; }
    float getMinimumGap() const { return minimumGap; }
    float getMaximumGap() const { return maximumGap; }

protected:
    explicit SurvivalEnemySpawner(const SurvivalSpawnerSettings& settings) : settings(settings) {}
    // The kinds the run starts with; by default those of the settings.
    virtual void fillStartPool();
    void addToPool(std::span<const EnemyType::Value> kinds, int times);

private:
    const SurvivalSpawnerSettings& settings;
    uint64_t spawnCount = 0;
    // Reserved for the whole run at set-up: growing it never allocates in play.
    std::vector<EnemyType::Value> pool;
    float minimumGap = 0;
    float maximumGap = 0;
    EnemySpawnEntry next;
};
