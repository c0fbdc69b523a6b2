// Every career wave script against its summary: size, span, cats by kind, order and lanes.
#include "support/HeadlessDriver.h"

#include "level/EnemyPositionConstants.h"
#include "waves/zone1/wave1/Zone1Wave1EnemySpawner.h"
#include "waves/zone1/wave2/Zone1Wave2EnemySpawner.h"
#include "waves/zone1/wave3/Zone1Wave3EnemySpawner.h"
#include "waves/zone1/wave4/Zone1Wave4EnemySpawner.h"
#include "waves/zone1/wave5/Zone1Wave5EnemySpawner.h"
#include "waves/zone2/wave1/Zone2Wave1EnemySpawner.h"
#include "waves/zone2/wave2/Zone2Wave2EnemySpawner.h"
#include "waves/zone2/wave3/Zone2Wave3EnemySpawner.h"
#include "waves/zone2/wave4/Zone2Wave4EnemySpawner.h"
#include "waves/zone2/wave5/Zone2Wave5EnemySpawner.h"
#include "waves/zone3/wave1/Zone3Wave1EnemySpawner.h"
#include "waves/zone3/wave2/Zone3Wave2EnemySpawner.h"
#include "waves/zone3/wave3/Zone3Wave3EnemySpawner.h"
#include "waves/zone3/wave4/Zone3Wave4EnemySpawner.h"
#include "waves/zone3/wave5/Zone3Wave5EnemySpawner.h"
#include "waves/zone4/wave1/Zone4Wave1EnemySpawner.h"
#include "waves/zone4/wave2/Zone4Wave2EnemySpawner.h"
#include "waves/zone4/wave3/Zone4Wave3EnemySpawner.h"
#include "waves/zone4/wave4/Zone4Wave4EnemySpawner.h"
#include "waves/zone4/wave5/Zone4Wave5EnemySpawner.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Counts = std::map<int, int>;

// The expected summary of one wave script. The test reads the script to its end and holds it
// against these figures: how many entries it lists, the x of its first and last entry, and how
// many cats of each kind it brings. The entry count and the per-kind counts are checked
// separately, so adding a cat to a wave means changing both.
struct Script {
    std::string wave;
    ScriptedEnemySpawner* (*create)();
    int entries;
    float first;
    float last;
    Counts counts;
};

// A function pointer returning a derived spawner does not convert to one returning
// ScriptedEnemySpawner, although the returned pointer itself would. Each instantiation wraps one
// wave's create() so that the rows can share one pointer type.
template <typename S> ScriptedEnemySpawner* make() {
    return S::create();
}

// Short names keep a table row readable. Kinds without a name here, such as HEADCAT_NORMAL, appear
// in no row, so a wave that used one would fail the count comparison.
constexpr int SN = EnemyType::STANDARD_NORMAL, SS = EnemyType::STANDARD_STRONG,
              SF = EnemyType::STANDARD_FAST, HN = EnemyType::HOVER_NORMAL,
              HS = EnemyType::HOVER_STRONG, HF = EnemyType::HOVER_FAST,
              FB = EnemyType::HEADCAT_FIZZLEBOP, RB = EnemyType::HEADCAT_ROLLOBASK,
              MO = EnemyType::HEADCAT_MOPSY9, ZU = EnemyType::HEADCAT_ZUB,
              FE = EnemyType::HEADCAT_FENNICK, M1 = EnemyType::MECH_PAWS,
              M2 = EnemyType::MECH_PAWS_2, M3 = EnemyType::MECH_PAWS_3;

// Counts are compared as whole maps, so a kind that a wave lacks must be left out of its row
// rather than entered as 0. The counts of a row add up to its entry count: for 1-1, 17 + 15 + 3 =
// 35.
const Script scripts[] = {
    {"1-1", make<Zone1Wave1EnemySpawner>, 35, 550, 13500, {{SN, 17}, {SS, 15}, {SF, 3}}},
    {"1-2", make<Zone1Wave2EnemySpawner>, 33, 550, 3300, {{SN, 24}, {SS, 6}, {SF, 3}}},
    {"1-3", make<Zone1Wave3EnemySpawner>, 52, 550, 3650, {{SN, 28}, {SS, 10}, {SF, 14}}},
    {"1-4", make<Zone1Wave4EnemySpawner>, 78, 550, 3550, {{SN, 45}, {SS, 18}, {SF, 15}}},
    {"1-5", make<Zone1Wave5EnemySpawner>, 11, 550, 1000, {{SN, 7}, {SS, 2}, {SF, 2}}},
    {"2-1", make<Zone2Wave1EnemySpawner>, 71, 550, 4750, {{SN, 22}, {SS, 19}, {SF, 16}, {HN, 14}}},
    {"2-2", make<Zone2Wave2EnemySpawner>, 63, 550, 4600, {{SN, 12}, {SS, 16}, {SF, 17}, {HN, 18}}},
    {"2-3",
     make<Zone2Wave3EnemySpawner>,
     64,
     550,
     4250,
     {{SN, 9}, {SS, 9}, {SF, 21}, {HN, 20}, {HS, 5}}},
    {"2-4",
     make<Zone2Wave4EnemySpawner>,
     75,
     550,
     4400,
     {{SN, 7}, {SS, 32}, {SF, 14}, {HN, 18}, {HS, 4}}},
    {"2-5",
     make<Zone2Wave5EnemySpawner>,
     17,
     550,
     1200,
     {{SN, 1}, {SS, 4}, {SF, 8}, {HN, 1}, {HF, 3}}},
    {"3-1",
     make<Zone3Wave1EnemySpawner>,
     118,
     550,
     5400,
     {{SN, 11}, {SS, 37}, {SF, 31}, {HN, 7}, {HS, 13}, {HF, 19}}},
    {"3-2",
     make<Zone3Wave2EnemySpawner>,
     108,
     550,
     5075,
     {{SN, 4},
      {SS, 44},
      {SF, 20},
      {HN, 11},
      {HS, 5},
      {HF, 13},
      {FB, 2},
      {RB, 2},
      {MO, 3},
      {ZU, 2},
      {FE, 2}}},
    {"3-3",
     make<Zone3Wave3EnemySpawner>,
     147,
     550,
     6200,
     {{SN, 20},
      {SS, 56},
      {SF, 23},
      {HN, 20},
      {HS, 1},
      {HF, 6},
      {FB, 2},
      {RB, 6},
      {MO, 4},
      {ZU, 5},
      {FE, 4}}},
    {"3-4",
     make<Zone3Wave4EnemySpawner>,
     112,
     550,
     4650,
     {{SN, 23},
      {SS, 32},
      {SF, 15},
      {HN, 7},
      {HS, 6},
      {HF, 3},
      {FB, 9},
      {RB, 5},
      {MO, 5},
      {ZU, 3},
      {FE, 4}}},
    {"3-5",
     make<Zone3Wave5EnemySpawner>,
     14,
     550,
     1200,
     {{SN, 3}, {SS, 2}, {SF, 3}, {HN, 2}, {HS, 1}, {HF, 3}}},
    {"4-1",
     make<Zone4Wave1EnemySpawner>,
     104,
     550,
     4950,
     {{SN, 29},
      {SS, 27},
      {SF, 15},
      {HN, 14},
      {HS, 2},
      {HF, 2},
      {FB, 2},
      {RB, 2},
      {MO, 2},
      {ZU, 2},
      {FE, 2},
      {M1, 5}}},
    {"4-2",
     make<Zone4Wave2EnemySpawner>,
     113,
     550,
     5000,
     {{SN, 34},
      {SS, 32},
      {SF, 18},
      {HN, 10},
      {HS, 1},
      {HF, 3},
      {FB, 2},
      {RB, 2},
      {MO, 2},
      {ZU, 1},
      {FE, 2},
      {M1, 3},
      {M3, 3}}},
    {"4-3",
     make<Zone4Wave3EnemySpawner>,
     131,
     550,
     5300,
     {{SN, 46},
      {SS, 35},
      {SF, 12},
      {HN, 11},
      {HS, 5},
      {HF, 6},
      {FB, 4},
      {RB, 2},
      {MO, 2},
      {ZU, 2},
      {M1, 3},
      {M2, 2},
      {M3, 1}}},
    {"4-4",
     make<Zone4Wave4EnemySpawner>,
     129,
     550,
     5425,
     {{SN, 47},
      {SS, 40},
      {SF, 4},
      {HN, 8},
      {HS, 2},
      {HF, 1},
      {FB, 4},
      {RB, 4},
      {MO, 4},
      {ZU, 4},
      {FE, 3},
      {M1, 3},
      {M2, 3},
      {M3, 2}}},
    {"4-5", make<Zone4Wave5EnemySpawner>, 11, 550, 850, {{SN, 1}, {SS, 3}, {SF, 4}, {HF, 3}}},
};

// Head cats and mechs are not fliers here, so the lane check below holds them to the ground lanes
// like the standard cats.
bool flies(int type) {
    return type == HN || type == HS || type == HF;
}

TEST(EnemySpawnerScriptsTest, EveryWaveMatchesItsSummaryRunsInOrderAndKeepsToTheLanes) {
    HeadlessDriver driver;
    using P = EnemyPositionConstants;
    // Lookups in this set need the exact float, so a script position passes when it equals one of
    // these constants, or one of them raised by the hover offset, and not when it is merely close.
    const std::set<float> lanes = {P::POS_LOW, P::POS_MIDLOW, P::POS_MID, P::POS_MIDHIGH,
                                   P::POS_HIGH};
    for (const Script& script : scripts) {
        SCOPED_TRACE(script.wave);
        ScriptedEnemySpawner* spawner = script.create();
        ASSERT_NE(spawner, nullptr);
        EXPECT_EQ(spawner->getEntryCount(), script.entries);
        // No frame has been stepped, so this is the distance a spawner starts from. A first entry
        // at 550 therefore leaves 230 points of scrolling before the first cat.
        EXPECT_EQ(spawner->getDistanceTravelled(), 320);

        std::vector<EnemySpawnEntry> list;
        while (spawner->hasNextEnemy())
            list.push_back(*spawner->getNextEnemy());
        EXPECT_EQ(spawner->getNextEnemy(), nullptr);
        // This has to stop the test on a mismatch: front() and back() below are undefined on an
        // empty vector, and each row expects at least 11 entries.
        ASSERT_EQ(static_cast<int>(list.size()), script.entries);
        EXPECT_EQ(list.front().position.x, script.first);
        EXPECT_EQ(list.back().position.x, script.last);
        // Every wave opens with a plain cat.
        EXPECT_EQ(list.front().type, SN);

        Counts counts;
        int fliers = 0, fliersAboveLanes = 0;
        for (size_t i = 0; i < list.size(); ++i) {
            const EnemySpawnEntry& e = list[i];
            SCOPED_TRACE(i);
            ++counts[e.type];
            // Equal distances are allowed, since several cats may share one x; a step backwards is
            // not.
            if (i > 0) {
                EXPECT_LE(list[i - 1].position.x, e.position.x);
            }
            bool onLane = lanes.count(e.position.y) == 1;
            bool aboveLane = lanes.count(e.position.y - P::POS_HOVER_OFFSET) == 1;
            EXPECT_TRUE(onLane || aboveLane) << e.position.y;
            if (flies(e.type)) {
                ++fliers;
                fliersAboveLanes += aboveLane ? 1 : 0;
            } else {
                EXPECT_TRUE(onLane) << "a walking cat in the air at " << e.position.y;
            }
        }
        // Indexing the map added a key only for kinds that were met, so a kind missing from the
        // wave, or one the row does not expect, makes the maps differ.
        EXPECT_EQ(counts, script.counts);
        // A few fliers skim a ground lane; most fly above one.
        if (fliers > 0) {
            // At least seven in ten, in whole numbers to avoid division. With the 14 fliers of
            // 2-1, ten must be above a lane, as 100 >= 98 while 90 is not; with the 3 of 4-5 all
            // three must, as 20 < 21.
            EXPECT_GE(fliersAboveLanes * 10, fliers * 7);
        }
    }
}

} // namespace
