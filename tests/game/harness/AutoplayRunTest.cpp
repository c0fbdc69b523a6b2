// The first wave played start to finish by the bot, through the real binary.
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Plays one seeded headless run in a child process and checks its three outputs against each
// other: the report on standard output, the save file in a fresh temporary directory, and the
// event trace. The run goes on past the first win, so some checks cover the whole run and others
// stop at the first wave's end.
TEST(AutoplayRunTest, TheBotWinsTheFirstWaveAndTheWinIsBookedAndSaved) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array.
    char dir[] = "/tmp/purrzap-autoplay-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string trace = std::string(dir) + "/trace.jsonl";
    // Standard error is dropped because run.out is parsed whole as JSON.
    std::string command =
        std::string(PURRZAP_BINARY) +
        " --headless --start wave:1-1 --autoplay --seed 1 --frames 4000 --strict-assets"
        " --report - --save-dir " +
        dir + " --trace " + trace + " 2>/dev/null";
    GameProcess::Outcome run = GameProcess::shell(command);
    ASSERT_EQ(run.exitCode, 0) << run.out;

    nlohmann::json report = nlohmann::json::parse(run.out);
    EXPECT_EQ(report["wave"]["endLevelCalls"], 1);
    int spawned = 0;
    for (const auto& [type, count] : report["spawned"].items())
        spawned += count.get<int>();
    // The bot goes on into the second wave once the first is won.
    EXPECT_GE(spawned, 28);
    int kills = 0;
    for (const auto& [family, count] : report["kills"].items())
        kills += count.get<int>();
    EXPECT_GT(kills, 0);
    EXPECT_GT(report["state"]["money"].get<int>(), 0);
    EXPECT_EQ(report["saves"], 1);

    std::ifstream saveFile(std::string(dir) + "/save.json");
    nlohmann::json save = nlohmann::json::parse(saveFile);
    EXPECT_EQ(save["level0Wave0Played"], true);
    EXPECT_EQ(save["level0Wave1Unlocked"], true);
    EXPECT_EQ(save["money"], report["state"]["money"]);

    // The trace holds one line per event; every kill paid what the report booked.
    std::ifstream lines(trace);
    std::string line;
    int killLines = 0, spawnLines = 0, money = 0;
    // Money and spawns are summed only up to the first waveEnd line, while kills are counted to
    // the end, as in the report.
    bool firstWave = true;
    while (std::getline(lines, line)) {
        nlohmann::json event = nlohmann::json::parse(line);
        ASSERT_TRUE(event.contains("frame"));
        if (event["event"] == "kill") {
            ++killLines;
            if (firstWave) money += event["money"].get<int>();
        }
        if (event["event"] == "spawn" && firstWave) ++spawnLines;
        if (event["event"] == "waveEnd") firstWave = false;
    }
    EXPECT_EQ(killLines, kills);
    EXPECT_EQ(spawnLines, 28);
    EXPECT_EQ(money, report["state"]["money"].get<int>());
    // A failed ASSERT returns before this and leaves the directory behind; a failed EXPECT does
    // not.
    std::filesystem::remove_all(dir);
}

} // namespace
