// The survival spawners: the pools that grow with the run, the lanes and gaps they draw, and the
// largest gap closing in.
#include "support/HeadlessDriver.h"

#include "level/EnemyPositionConstants.h"
#include "survival/SurvivalEasyEnemySpawner.h"
#include "survival/SurvivalFizzleBopModeEnemySpawner.h"
#include "survival/SurvivalFizzleBopModeScene.h"
#include "survival/SurvivalHardEnemySpawner.h"
#include "survival/SurvivalNormalEnemySpawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <vector>

namespace {

using T = EnemyType;

// One spawner answer, flattened for checking. The spawner's largest gap is read after the entry is
// drawn, so maximumGapAfter at index i already includes a step taken during that same call.
struct Draw {
    T::Value kind;
    float gap;
    float lane;
    float maximumGapAfter;
};

// The first n entries of a spawner, as the base spawner would ask for them.
std::vector<Draw> drawEntries(SurvivalEnemySpawner* spawner, int n) {
    std::vector<Draw> out;
    for (int i = 0; i < n; ++i) {
        // The entry's values are copied out before the next call, so the checks don't depend on
        // how long the returned entry stays valid.
        const EnemySpawnEntry* entry = spawner->getNextEnemy();
        // An entry carries its gap in position.x and its lane in position.y.
        out.push_back(
            {entry->type, entry->position.x, entry->position.y, spawner->getMaximumGap()});
    }
    return out;
}

bool isHover(T::Value kind) {
    return kind == T::HOVER_NORMAL || kind == T::HOVER_STRONG || kind == T::HOVER_FAST;
}

// Returns -1 when nothing matches. A lower bound such as EXPECT_GE(index, 16) therefore also fails
// if the kind didn't turn up at all. The test is a plain function pointer, so lambdas passed here
// can't capture.
int firstIndexWhere(const std::vector<Draw>& draws, bool (*test)(T::Value)) {
    for (size_t i = 0; i < draws.size(); ++i)
        if (test(draws[i].kind)) return static_cast<int>(i);
    return -1;
}

class SurvivalSpawnerTest : public ::testing::Test {
protected:
    HeadlessDriver driver;
};

} // namespace

TEST_F(SurvivalSpawnerTest, EasyStartsWithStandardCatsThenFastAndStrongThenHover) {
    // A fixed seed makes the run repeatable; the bounds below hold for the draws that follow from
    // it.
    srand48(1);
    std::vector<Draw> draws = drawEntries(SurvivalEasyEnemySpawner::create(), 200);
    // The kind is drawn before the pool grows at 10 and 40.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(draws[i].kind, T::STANDARD_NORMAL) << i;
    // Growth at count 10 comes after that call has picked its kind, so index 10 is still a
    // standard cat and 11 is the first that can differ. By the same shift, hovers can't come
    // before index 41.
    int firstOther = firstIndexWhere(draws, [](T::Value k) { return k != T::STANDARD_NORMAL; });
    EXPECT_GE(firstOther, 11);
    EXPECT_LT(firstOther, 41);
    int firstHover = firstIndexWhere(draws, isHover);
    EXPECT_GE(firstHover, 41);
    EXPECT_LT(firstHover, 200);

    for (const Draw& d : draws) {
        // Hover cats have a constant added to their lane. It is taken off first so that one range,
        // 30 to 69, fits every kind.
        float lane = isHover(d.kind) ? d.lane - EnemyPositionConstants::POS_HOVER_OFFSET : d.lane;
        EXPECT_GE(lane, 30);
        EXPECT_LE(lane, 69);
        EXPECT_GE(d.gap, 30);
        EXPECT_LT(d.gap, 100);
    }
}

TEST_F(SurvivalSpawnerTest, MediumDrawsStandardFastAndStrongAlikeUntilTheHoversJoin) {
    srand48(2);
    SurvivalNormalEnemySpawner* spawner = SurvivalNormalEnemySpawner::create();
    std::vector<Draw> draws = drawEntries(spawner, 2);
    std::map<T::Value, int> pool;
    for (T::Value k : spawner->getPool())
        ++pool[k];
    // The pool lists a kind once per unit of weight, so three equal counts mean three equal
    // chances.
    EXPECT_EQ(pool,
              (std::map<T::Value, int>{
                  {T::STANDARD_NORMAL, 10}, {T::STANDARD_FAST, 10}, {T::STANDARD_STRONG, 10}}));
    std::vector<Draw> more = drawEntries(spawner, 200);
    // Joined to the first two draws so that an index still counts from the start of the run: 202
    // entries in all, with index 51 being the 52nd cat.
    draws.insert(draws.end(), more.begin(), more.end());
    EXPECT_GE(firstIndexWhere(draws, isHover), 16);
    // Head cats from the 52nd cat, mechs from the 72nd.
    EXPECT_GE(firstIndexWhere(draws, [](T::Value k) { return k >= 7 && k <= 11; }), 51);
    EXPECT_GE(firstIndexWhere(draws, [](T::Value k) { return k == T::MECH_PAWS; }), 71);
    // By now every group has joined, which makes 65 entries.
    EXPECT_EQ(spawner->getPool().size(), 10u + 20 + 18 + 15 + 2);
}

TEST_F(SurvivalSpawnerTest, TheLargestGapClosesInEveryTenCatsThenSwingsJustAboveTheSmallest) {
    srand48(3);
    struct Case {
        SurvivalEnemySpawner* spawner;
        float floor;
    } cases[] = {{SurvivalEasyEnemySpawner::create(), 40},
                 {SurvivalHardEnemySpawner::create(), 50}};
    for (const Case& c : cases) {
        std::vector<Draw> draws = drawEntries(c.spawner, 600);
        // Untouched before the twentieth cat; down 5 at each tenth.
        EXPECT_EQ(draws[19].maximumGapAfter, 100);
        EXPECT_EQ(draws[20].maximumGapAfter, 95);
        // The same value one cat later shows that the step is taken once per tenth cat, not on
        // each cat after the twentieth.
        EXPECT_EQ(draws[21].maximumGapAfter, 95);
        EXPECT_EQ(draws[30].maximumGapAfter, 90);
        for (const Draw& d : draws)
            EXPECT_GE(d.maximumGapAfter, c.floor);
        // At 400 the swing stops where it is.
        float last = draws[400].maximumGapAfter;
        // Every later entry is compared with the one at 400, so a single further swing in the
        // remaining 199 fails.
        for (size_t i = 401; i < draws.size(); ++i)
            EXPECT_EQ(draws[i].maximumGapAfter, last);
    }
    // Easy reaches 40 at spawn count 130 and then alternates 45 and 40.
    srand48(3);
    // From 20 on, the gap at a tenth i is 100 - 5 * (i / 10 - 1), so 130 gives 100 - 60 = 40.
    // Index 400 lies 27 swings later, an odd number, which leaves it at 45.
    std::vector<Draw> easy = drawEntries(SurvivalEasyEnemySpawner::create(), 410);
    EXPECT_EQ(easy[129].maximumGapAfter, 45);
    EXPECT_EQ(easy[130].maximumGapAfter, 40);
    EXPECT_EQ(easy[140].maximumGapAfter, 45);
    EXPECT_EQ(easy[150].maximumGapAfter, 40);
    EXPECT_EQ(easy[400].maximumGapAfter, 45);
}

TEST_F(SurvivalSpawnerTest, ACameoRunBringsOnlyItsHeadCatAndMopsy9ComesWithZub) {
    struct Case {
        int headCat;
        std::map<T::Value, double> share;
    } cases[] = {
        {T::HEADCAT_FIZZLEBOP, {{T::HEADCAT_FIZZLEBOP, 1.0}}},
        {T::HEADCAT_ROLLOBASK, {{T::HEADCAT_ROLLOBASK, 1.0}}},
        {T::HEADCAT_MOPSY9, {{T::HEADCAT_MOPSY9, 0.5}, {T::HEADCAT_ZUB, 0.5}}},
    };
    for (const Case& c : cases) {
        // The chosen head cat reaches the spawner through this static, not through create(), so
        // each case sets it before making its spawner.
        SurvivalFizzleBopModeScene::enemyToSpawn = c.headCat;
        srand48(4);
        constexpr int n = 1000;
        std::map<T::Value, double> share;
        SurvivalFizzleBopModeEnemySpawner* spawner = SurvivalFizzleBopModeEnemySpawner::create();
        for (const Draw& d : drawEntries(spawner, n))
            share[d.kind] += 1.0 / n;
        // Checked before the shares are read, because share[kind] would insert a zero for a kind
        // that wasn't drawn. Equal sizes also rule out an extra kind that the loop below wouldn't
        // look at.
        ASSERT_EQ(share.size(), c.share.size()) << c.headCat;
        for (const auto& [kind, expected] : c.share)
            EXPECT_NEAR(share[kind], expected, 0.05);
        // The cameo gap starts at 10 to 100 and closes every twentieth cat, without end.
        EXPECT_EQ(spawner->getMinimumGap(), 10);
        EXPECT_LE(spawner->getMaximumGap(), 25);
    }
}
