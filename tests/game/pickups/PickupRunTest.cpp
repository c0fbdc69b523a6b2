// A busy wave played by the bot through the real binary: it collects the crates the cats leave
// and fires powerups into crowds, and the report and the trace agree on what happened.
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

TEST(PickupRunTest, TheBotTakesCratesAndUsesPowerupsAndTheReportAndTraceAgree) {
    char dir[] = "/tmp/purrzap-pickups-XXXXXX";
    // mkdtemp writes the real name over the X's, so dir has to be a writable array. The report,
    // the trace and the saves all go in that folder.
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string trace = std::string(dir) + "/trace.jsonl";
    std::string reportFile = std::string(dir) + "/report.json";
    GameProcess::Outcome run = GameProcess::run(
        "--headless --start wave:3-4 --autoplay --seed 5 --frames 5000 --strict-assets"
        " --report " +
        reportFile + " --save-dir " + std::string(dir) + " --trace " + trace);
    // Checked before the report is read, since a failed run may have left nothing to parse.
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream reportText(reportFile);
    nlohmann::json report = nlohmann::json::parse(reportText);
    ASSERT_TRUE(report.contains("pickups"));
    int dropped = report["pickups"]["dropped"];
    int collected = report["pickups"]["collected"];
    int used = report["powerupsUsed"];
    EXPECT_GT(collected, 0);
    // Crates may be left lying, so collected can fall short of dropped but cannot pass it.
    EXPECT_LE(collected, dropped);
    EXPECT_GT(used, 0);

    const std::set<std::string> crateKinds = {"HEALTH", "AMMO", "PUG", "DUBSTEP", "TRAINS"};
    // HEALTH and AMMO crates can be picked up but are not fired as powerups, so this set leaves
    // them out.
    const std::set<std::string> powerupKinds = {"PUG", "DUBSTEP", "TRAINS"};
    std::ifstream lines(trace);
    std::string line;
    int pickupLines = 0, powerupLines = 0;
    // The trace holds one JSON object to a line. Other events are parsed too and then passed over.
    while (std::getline(lines, line)) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "pickup") {
            ++pickupLines;
            EXPECT_EQ(crateKinds.count(event["kind"]), 1u) << line;
            EXPECT_TRUE(event["x"].is_number() && event["y"].is_number()) << line;
        } else if (event["event"] == "powerup") {
            ++powerupLines;
            EXPECT_EQ(powerupKinds.count(event["kind"]), 1u) << line;
        }
    }
    // The report's totals and the trace's lines count the same run, so they have to match exactly.
    EXPECT_EQ(pickupLines, collected);
    EXPECT_EQ(powerupLines, used);
    std::filesystem::remove_all(dir);
}

TEST(PickupRunTest, ScreensWithoutCratesReportNoPickups) {
    char dir[] = "/tmp/purrzap-pickups-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    std::string reportFile = std::string(dir) + "/report.json";
    GameProcess::Outcome run = GameProcess::run("--headless --start gallery --frames 5 --report " +
                                                reportFile + " --save-dir " + std::string(dir));
    ASSERT_EQ(run.exitCode, 0) << run.out;
    std::ifstream reportText(reportFile);
    nlohmann::json report = nlohmann::json::parse(reportText);
    // The keys are absent here, not zero, so a reader of the report has to test for them first.
    EXPECT_FALSE(report.contains("pickups"));
    EXPECT_FALSE(report.contains("powerupsUsed"));
    std::filesystem::remove_all(dir);
}
