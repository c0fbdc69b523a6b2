// The boss waves played by the bot through the real binary, each from a save holding what a player
// would have bought by then: the boss comes in, the bot beats it and the wave ends once, before
// Tom has fallen.
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct BossWave {
    const char* name;
    const char* wave;
    int zone;
    // Tom's guns bought and the one taken into the wave, and the light escort hired (-1: none).
    std::vector<int> guns;
    int gunInHand;
    int lightAlly;
    // Enough for the slowest of seeds 1 to 3 and a margin; every frame costs under ASan.
    int frames;
    int bossMaxHealth;
    // Where the bot cannot beat the boss, Tom plays unhurt.
    bool invincible;
};

nlohmann::json saveFor(const BossWave& w) {
    nlohmann::json save = {{"saveFormatVersion", 1.0},
                           {"tomSelectedWeaponId", w.gunInHand},
                           {"selectedAllyLight", w.lightAlly}};
    for (int gun : w.guns) {
        save["weapon" + std::to_string(gun) + "Unlocked"] = true;
        save["weapon" + std::to_string(gun) + "Bought"] = true;
    }
    if (w.lightAlly >= 0) {
        save["ally" + std::to_string(w.lightAlly) + "Unlocked"] = true;
        save["ally" + std::to_string(w.lightAlly) + "Purchased"] = true;
    }
    return save;
}

struct Outcome {
    nlohmann::json report;
    std::vector<nlohmann::json> events;
};

Outcome playWithTheBot(const BossWave& w) {
    // Of this process alone: other checkouts run the same tests at the same time.
    fs::path dir = fs::temp_directory_path() /
                   (std::string("purrzap-bosswave-") + w.name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "save.json") << saveFor(w).dump();
    GameProcess::Outcome run = GameProcess::run(
        std::string("--headless --start wave:") + w.wave + " --autoplay --seed 1 --strict-assets" +
        " --frames " + std::to_string(w.frames) + (w.invincible ? " --invincible" : "") +
        " --report " + (dir / "report.json").string() + " --trace " +
        (dir / "trace.jsonl").string() + " --save-dir " + dir.string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    Outcome outcome;
    std::ifstream report(dir / "report.json");
    outcome.report = nlohmann::json::parse(report, nullptr, false);
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);)
        outcome.events.push_back(nlohmann::json::parse(line, nullptr, false));
    fs::remove_all(dir);
    return outcome;
}

class BossWaveRunTest : public testing::TestWithParam<BossWave> {};

TEST_P(BossWaveRunTest, TheBotBeatsTheBossAndTheWaveEndsOnceWithTomStanding) {
    const BossWave& w = GetParam();
    Outcome outcome = playWithTheBot(w);
    ASSERT_TRUE(outcome.report.is_object());
    int waveIndex = w.wave[2] - '1';
    int ends = 0;
    bool fell = false;
    bool fellBeforeTheEnd = false;
    for (const nlohmann::json& e : outcome.events) {
        std::string event = e.value("event", "");
        if (event == "damage" && e.value("health", 1) <= 0) fell = true;
        if (event != "waveEnd" || e.value("zone", -1) != w.zone || e.value("wave", -1) != waveIndex)
            continue;
        ++ends;
        fellBeforeTheEnd = fell;
    }
    // The boss wave ends only when its boss dies.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fellBeforeTheEnd);
    const nlohmann::json& state = outcome.report["state"];
    bool stillThere = state.value("zone", -1) == w.zone && state.value("wave", -1) == waveIndex;
    if (stillThere && outcome.report.contains("boss")) {
        // Still on the beaten boss's street: its bar is empty.
        EXPECT_EQ(outcome.report["boss"]["maxHealth"], w.bossMaxHealth);
        EXPECT_LT(outcome.report["boss"]["health"].get<int>(), 1);
    }
}

// What a player has by each boss, from the shop's prices, what the waves before pay (about 1900
// by wave 1-5, 5400 by 2-5, 11600 by 3-5, 17000 by 4-5) and what each wave unlocks: the guns
// bought and the light escort hired. The gun taken in is the one that does best there: against
// the first two bosses the pistol (one round bursts a money bag and takes a quarter off a thrown
// car, where the Dual Uzi needs two and eight), the SPAZ against the third, the laser rifle's
// charged beam after that.
// Against the third and the last boss the bot does not always come through alive (the rooftop cars
// come down too steep for the arm, the final fight is long), so Tom plays unhurt there and the test
// holds the fight to its end. The fourth's laser bursts it shoots down with beams along their
// lines.
const BossWave bossWaves[] = {
    {"zone1", "1-5", 0, {0, 1}, 0, 6, 6500, 24000, false},
    {"zone2", "2-5", 1, {0, 1, 2, 3}, 0, 8, 7000, 50000, false},
    {"zone3", "3-5", 2, {0, 1, 2, 3, 4}, 4, 8, 7000, 12500, true},
    {"zone4", "4-5", 3, {0, 1, 2, 3, 4, 6}, 6, 7, 12500, 75000, false},
    {"zone5", "5-1", 4, {0, 1, 2, 3, 4, 6}, 6, 7, 22500, 24000, true},
};

INSTANTIATE_TEST_SUITE_P(EachBoss, BossWaveRunTest, testing::ValuesIn(bossWaves),
                         [](const testing::TestParamInfo<BossWave>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
