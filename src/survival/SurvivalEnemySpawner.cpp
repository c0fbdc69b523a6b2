/*
 * `init` sizes and fills the pool and resets the gaps and the count; each `getNextEnemy` then
 * draws a kind, a lane and a gap, and only afterwards grows the pool or narrows the gap for later
 * cats. `init` has to come first, since until then both gaps are zero and the gap draw would
 * divide by zero. The returned entry is a single member that the next call overwrites.
 */
#include "survival/SurvivalEnemySpawner.h"

#include "level/EnemyPositionConstants.h"

#include <cstdlib>

namespace {

// The cameo run starts from up to two kinds.
constexpr int cameoPoolRoom = 2;

bool isHover(EnemyType::Value kind) {
    return kind == EnemyType::HOVER_NORMAL || kind == EnemyType::HOVER_STRONG ||
           kind == EnemyType::HOVER_FAST;
}

} // namespace

bool SurvivalEnemySpawner::init() {
    if (!EnemySpawner::init()) return false;
    // For survival easy this is 1 + 2 + 2 + 3 = 8 entries.
    size_t room = settings.startKinds.size() * settings.startTimes + cameoPoolRoom;
    for (const SurvivalPoolAddition& addition : settings.additions)
        room += addition.kinds.size() * addition.times;
    pool.reserve(room);
    // Called here and not in the constructor, where a derived class's override would not be
    // reached.
    fillStartPool();
    minimumGap = settings.minimumGap;
    maximumGap = settings.maximumGap;
    spawnCount = 0;
    return true;
}

void SurvivalEnemySpawner::fillStartPool() {
    addToPool(settings.startKinds, settings.startTimes);
}

void SurvivalEnemySpawner::addToPool(std::span<const EnemyType::Value> kinds, int times) {
    for (int i = 0; i < times; ++i)
        pool.insert(pool.end(), kinds.begin(), kinds.end());
}

const EnemySpawnEntry* SurvivalEnemySpawner::getNextEnemy() {
    resetDistanceTravelled();
    EnemyType::Value kind = EnemyType::STANDARD_NORMAL;
    // An empty pool keeps the standard cat and avoids a remainder by zero.
    if (pool.size() >= 2)
        kind = pool[lrand48() % static_cast<long>(pool.size())];
    else if (!pool.empty())
        kind = pool.front();

    // Whole lanes from 30 to 69; the highest lane itself is never drawn.
    float lane =
        lowestLane + static_cast<float>(lrand48() % static_cast<long>(highestLane - lowestLane));
    if (isHover(kind)) lane += EnemyPositionConstants::POS_HOVER_OFFSET;
    float gap =
        minimumGap + static_cast<float>(lrand48() % static_cast<long>(maximumGap - minimumGap));
    next = {kind, {gap, lane}};

    // The kind is drawn before the pool grows: new kinds come from the next cat on.
    for (const SurvivalPoolAddition& addition : settings.additions)
        if (addition.atCount == spawnCount) addToPool(addition.kinds, addition.times);

    // The count starts at 0, so a ramp at 20 follows the 21st cat and first affects the 22nd.
    bool ramps = spawnCount % settings.rampEvery == 0 && spawnCount >= settings.rampFrom &&
                 (settings.rampUntil == 0 || spawnCount <= settings.rampUntil);
    if (ramps) {
        maximumGap -= rampStep;
        // With a smallest gap of 30, a largest of 40 drops to 35 and is lifted to 45; the next
        // ramp makes it 40 again.
        if (maximumGap < minimumGap + leastSpread) maximumGap += leastSpread;
    }
    ++spawnCount;
    return &next;
}
