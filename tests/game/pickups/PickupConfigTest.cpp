// Which crates each scene's cats leave, and how the draw picks a kind.
#include "support/HeadlessDriver.h"

#include "level/LevelSceneFactory.h"
#include "pickups/CrateBase.h"
#include "pickups/HealthCrate.h"
#include "pickups/PickupConfig.h"
#include "pickups/PickupSettings.h"

#include "harness/RunReport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

constexpr int kinds = PickupConfig::PICKUP_NUMBEROFPICKUPS;
using Shares = std::array<double, kinds>;

// Kind shares over many draws, and how often a kill drops a crate at all.
struct Draws {
    Shares kindShare{};
    double dropShare = 0;
};

// Four standard deviations of a share p over n draws: a fixed seed keeps well inside it.
double tolerance(double p, int n) {
    return 4 * std::sqrt(p * (1 - p) / n) + 1e-3;
}

Draws drawMany(int n) {
    Draws d;
    int drops = 0;
    for (int i = 0; i < n; ++i) {
        CrateBase* crate = PickupConfig::getRandomPickupCrate();
        d.kindShare[crate->getKind()] += 1.0 / n;
        if (PickupConfig::doSpawnPickup()) ++drops;
    }
    d.dropShare = static_cast<double>(drops) / n;
    return d;
}

struct SceneCase {
    int zone;
    int wave;
    const char* screen;
    float spawnProbability;
    // Expected share of each kind: health, ammo, pug, dubstep, trains.
    Shares kindShare;
};

const SceneCase sceneCases[] = {
    // Practically never drops, and only health or ammo when it does.
    {0, 0, "Zone1Wave1Scene", 0.0f, {-1, -1, 0, 0, 0}},
    {0, 1, "Zone1Wave2Scene", 0.03f, {1, 0, 0, 0, 0}},
    {0, 2, "Zone1Wave3Scene", 0.03f, {0.5, 0.5, 0, 0, 0}},
    {0, 4, "Zone1Wave5Scene", 0.05f, {0.5, 0.5, 0, 0, 0}},
    {1, 4, "Zone2Wave5Scene", 0.2f, {0.2, 0.2, 0.2, 0.2, 0.2}},
    {2, 1, "Zone3Wave2Scene", 0.05f, {0.2, 0.2, 0.2, 0.2, 0.2}},
    {2, 4, "Zone3Wave5Scene", 0.03f, {0, 0, 1.0 / 3, 1.0 / 3, 1.0 / 3}},
    {3, 4, "Zone4Wave5Scene", 0.05f, {10.0 / 17, 1.0 / 17, 2.0 / 17, 2.0 / 17, 2.0 / 17}},
    {4, 0, "Zone5Wave1Scene", 0.35f, {0.7, 0, 0.1, 0.1, 0.1}},
};

class SceneDrops : public ::testing::TestWithParam<SceneCase> {};

} // namespace

TEST_P(SceneDrops, EachSceneSetsWhichCratesDropAndHowOften) {
    const SceneCase& c = GetParam();
    HeadlessDriver driver;
    // The previous scene's weights must not decide the result where a scene sets its own.
    PickupConfig::apply(PickupSettings::everyKind(0.5f));
    driver.runScene(LevelSceneFactory::getLevelScene(c.zone, c.wave));
    ASSERT_EQ(RunReport::runningScreenName(), c.screen);
    EXPECT_FLOAT_EQ(PickupConfig::getPickupSpawnProbability(), c.spawnProbability);

    srand48(2024);
    constexpr int n = 3000;
    Draws d = drawMany(n);
    for (int k = 0; k < kinds; ++k) {
        // -1: enabled, with a weight inherited from the scene before.
        if (c.kindShare[k] < 0) {
            EXPECT_TRUE(PickupConfig::getPickupEnabled(k)) << k;
            continue;
        }
        EXPECT_EQ(PickupConfig::getPickupEnabled(k), c.kindShare[k] > 0) << k;
        EXPECT_NEAR(d.kindShare[k], c.kindShare[k], tolerance(c.kindShare[k], n))
            << PickupConfig::name(k);
    }
    EXPECT_NEAR(d.dropShare, c.spawnProbability, tolerance(c.spawnProbability, n));
}

INSTANTIATE_TEST_SUITE_P(Career, SceneDrops, ::testing::ValuesIn(sceneCases),
                         [](const auto& info) { return std::string(info.param.screen); });

TEST(PickupConfigTest, ASceneThatSetsNoWeightsKeepsThoseOfTheSceneBefore) {
    HeadlessDriver driver;
    PickupConfig::apply({{true, true, true, true, true}, {3, 1, 0, 0, 0}, 0.1f});
    PickupConfig::apply({{true, true, false, false, false}, {}, 0.0f});
    srand48(7);
    constexpr int n = 2000;
    Draws d = drawMany(n);
    EXPECT_NEAR(d.kindShare[PickupConfig::PICKUP_HEALTH], 0.75, tolerance(0.75, n));
    EXPECT_NEAR(d.kindShare[PickupConfig::PICKUP_AMMO], 0.25, tolerance(0.25, n));
}

TEST(PickupConfigTest, SurvivalRunsDropEveryKindAlike) {
    HeadlessDriver driver;
    struct {
        const PickupSettings& settings;
        float probability;
    } runs[] = {{PickupSettings::survivalEasy, 0.03f},
                {PickupSettings::survivalNormal, 0.1f},
                {PickupSettings::survivalHard, 0.1f}};
    for (const auto& run : runs) {
        PickupConfig::apply(run.settings);
        EXPECT_FLOAT_EQ(PickupConfig::getPickupSpawnProbability(), run.probability);
        srand48(11);
        constexpr int n = 3000;
        Draws d = drawMany(n);
        for (int k = 0; k < kinds; ++k)
            EXPECT_NEAR(d.kindShare[k], 0.2, tolerance(0.2, n)) << k;
        EXPECT_NEAR(d.dropShare, run.probability, tolerance(run.probability, n));
    }
}

TEST(PickupConfigTest, OddKindsAndEmptyChoicesGiveHealthCrates) {
    HeadlessDriver driver;
    // Every kind disabled: nothing can be chosen.
    PickupConfig::apply({{false, false, false, false, false}, {}, 1.0f});
    srand48(3);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(PickupConfig::getRandomPickupCrate()->getKind(), PickupConfig::PICKUP_HEALTH);
    EXPECT_TRUE(PickupConfig::doSpawnPickup());

    for (int kind : {-1, 5, 99})
        EXPECT_EQ(PickupConfig::createCrateFromPickupType(kind)->getKind(),
                  PickupConfig::PICKUP_HEALTH);
    EXPECT_EQ(PickupConfig::createCrateFromPickupType(PickupConfig::PICKUP_TRAINS)->getKind(),
              PickupConfig::PICKUP_TRAINS);

    // Kinds outside the five are never enabled and never written past the tables.
    std::array<float, kinds> weights;
    std::copy(std::begin(PickupConfig::pickupDropProbability),
              std::end(PickupConfig::pickupDropProbability), weights.begin());
    PickupConfig::setPickupEnabled(7, true);
    PickupConfig::setPickupDropWeighting(-3, 100);
    PickupConfig::setPickupDropWeighting(5, 100);
    EXPECT_FALSE(PickupConfig::getPickupEnabled(7));
    EXPECT_FALSE(PickupConfig::getPickupEnabled(-1));
    EXPECT_TRUE(std::equal(weights.begin(), weights.end(),
                           std::begin(PickupConfig::pickupDropProbability)));
}
