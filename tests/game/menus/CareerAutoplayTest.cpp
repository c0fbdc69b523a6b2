// The bot finds its way through the career's screens by touch, as a player would.
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct CareerRun {
    int exitCode = -1;
    nlohmann::json report;
    std::vector<nlohmann::json> trace;
};

// A fresh game unless `save` holds progress to start from.
CareerRun play(const std::string& args, const nlohmann::json& save = nullptr) {
    CareerRun run;
    char dir[] = "/tmp/purrzap-career-XXXXXX";
    if (mkdtemp(dir) == nullptr) return run;
    if (!save.is_null()) std::ofstream(std::string(dir) + "/save.json") << save.dump();
    std::string trace = std::string(dir) + "/trace.jsonl";
    std::string command = std::string(PURRZAP_BINARY) + " --headless --autoplay --seed 1" +
                          " --strict-assets --report - --save-dir " + dir + " --trace " + trace +
                          " " + args + " 2>/dev/null";
    GameProcess::Outcome outcome = GameProcess::shell(command);
    run.exitCode = outcome.exitCode;
    if (run.exitCode == 0) run.report = nlohmann::json::parse(outcome.out);
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);)
        run.trace.push_back(nlohmann::json::parse(line));
    std::filesystem::remove_all(dir);
    return run;
}

std::vector<std::string> screens(const CareerRun& run) {
    std::vector<std::string> out;
    for (const nlohmann::json& event : run.trace)
        if (event["event"] == "scene") out.push_back(event["screen"]);
    return out;
}

TEST(CareerAutoplayTest, FromTheTitleTheBotReachesTheFirstWaveByTouch) {
    CareerRun run = play("--frames 2000");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(screens(run),
              (std::vector<std::string>{"ModeSelectScene", "MainMenu", "MapMenuScene",
                                        "WaveSelectScene", "CutsceneScene", "Zone1Wave1Scene"}));
    EXPECT_EQ(run.report["screen"], "Zone1Wave1Scene");
}

TEST(CareerAutoplayTest, AfterAWonWaveTheBotContinuesAndGoesOnToTheNext) {
    CareerRun run = play("--start wave:1-1 --frames 9000");
    ASSERT_EQ(run.exitCode, 0);
    std::vector<std::string> shown = screens(run);
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3),
              (std::vector<std::string>{"Zone1Wave1Scene", "MidWaveScene", "Zone1Wave2Scene"}));
    EXPECT_GE(run.report["state"]["wave"].get<int>(), 1);
    EXPECT_GE(run.report["saves"].get<int>(), 1);
}

std::vector<std::string> events(const CareerRun& run, const std::string& name) {
    std::vector<std::string> out;
    for (const nlohmann::json& event : run.trace)
        if (event["event"] == name) out.push_back(event.dump());
    return out;
}

// From the title with progress saved, the bot taps its way to the first wave it has not won: the
// zone's icon on the map, then the wave's page.
TEST(CareerAutoplayTest, FromTheTitleTheBotFindsTheNextWaveOnTheMap) {
    struct Case {
        nlohmann::json progress;
        std::string wave;
    };
    const Case cases[] = {
        {{{"level0Wave1Unlocked", true},
          {"level0Wave2Unlocked", true},
          {"level0Wave0Played", true},
          {"level0Wave1Played", true}},
         "Zone1Wave3Scene"},
        // Zone 1 won: to zone 2's icon, and in through its opening video.
        {{{"level0Wave0Played", true},
          {"level0Wave1Played", true},
          {"level0Wave2Played", true},
          {"level0Wave3Played", true},
          {"level0Wave4Played", true},
          {"level1Unlocked", true},
          {"level1Wave0Unlocked", true}},
         "Zone2Wave1Scene"},
        {{{"level1Unlocked", true},
          {"level1Wave0Unlocked", true},
          {"level1Wave1Unlocked", true},
          {"level1Wave0Played", true},
          {"level0Wave0Played", true}},
         "Zone2Wave2Scene"},
    };
    for (const Case& c : cases) {
        nlohmann::json save = {{"saveFormatVersion", 1.0}};
        save.update(c.progress);
        CareerRun run = play("--frames 1500", save);
        ASSERT_EQ(run.exitCode, 0);
        std::vector<std::string> shown = screens(run);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), c.wave) << c.progress.dump();
    }
}

// The whole of zone 1 from a fresh save: five waves won in order with the tally and the mid-wave
// screen between them, a trip to the gun shack, the boss, and the zone's closing video; a death on
// the way is retried from the death screen. Zone 1 takes the bot about 19,000 frames.
TEST(CareerAutoplayTest, TheBotPlaysZoneOneFromTheTitleToItsBossesExitVideo) {
    CareerRun run = play("--frames 30000");
    ASSERT_EQ(run.exitCode, 0);
    std::vector<int> wavesWon;
    bool shopped = false;
    int deaths = 0;
    bool closed = false;
    for (const nlohmann::json& event : run.trace) {
        if (event["event"] == "video" && event["file"] == "cutscene_2") {
            closed = true;
            break;
        }
        if (event["event"] == "waveEnd" && event["zone"] == 0) wavesWon.push_back(event["wave"]);
        if (event["event"] == "scene" && event["screen"] == "WeaponMenu") shopped = true;
        if (event["event"] == "death") ++deaths;
    }
    ASSERT_TRUE(closed) << "zone 1 not finished; waves won: " << wavesWon.size();
    EXPECT_EQ(wavesWon, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(shopped);
    const nlohmann::json& career = run.report["career"];
    EXPECT_GE(career["wavesWon"].get<int>(), 5);
    EXPECT_GE(career["deaths"].get<int>(), deaths);
    EXPECT_EQ(career["deaths"].get<std::size_t>(), events(run, "death").size());
    EXPECT_EQ(career["finished"], false);
    EXPECT_TRUE(career["frameFinished"].is_null());
}

// The last zone from a save that has won the four before it, with what a player has by then:
// the map's fifth zone, its opening video, the final boss, the closing video and the credits,
// where the career counts as finished. Tom cannot die here, so the test holds the flow rather
// than the fight.
TEST(CareerAutoplayTest, AfterTheFinalBossTheCreditsFinishTheCareer) {
    nlohmann::json save = {{"saveFormatVersion", 1.0}, {"zone5Revealed", true},
                           {"level4Unlocked", true},   {"level4Wave0Unlocked", true},
                           {"tomSelectedWeaponId", 6}, {"selectedAllyLight", 8},
                           {"ally8Unlocked", true},    {"ally8Purchased", true}};
    for (int gun : {1, 2, 3, 4, 6}) {
        save["weapon" + std::to_string(gun) + "Unlocked"] = true;
        save["weapon" + std::to_string(gun) + "Bought"] = true;
    }
    for (int zone = 0; zone < 4; ++zone) {
        save["level" + std::to_string(zone) + "Unlocked"] = true;
        for (int wave = 0; wave < 5; ++wave) {
            std::string key = "level" + std::to_string(zone) + "Wave" + std::to_string(wave);
            save[key + "Unlocked"] = true;
            save[key + "Played"] = true;
        }
    }
    CareerRun run = play("--frames 30000 --invincible", save);
    ASSERT_EQ(run.exitCode, 0);
    std::vector<std::string> shown = screens(run);
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "ModeSelectScene", "MainMenu", "MapMenuScene", "WaveSelectScene",
                         "CutsceneScene", "Zone5Wave1Scene", "CutsceneScene", "CreditsScene"}));
    long creditsFrame = -1;
    for (const nlohmann::json& event : run.trace)
        if (event["event"] == "scene" && event["screen"] == "CreditsScene")
            creditsFrame = event["frame"];
    const nlohmann::json& career = run.report["career"];
    EXPECT_EQ(career["wavesWon"], 1);
    EXPECT_EQ(career["finished"], true);
    EXPECT_EQ(career["frameFinished"], creditsFrame);
    EXPECT_EQ(run.report["screen"], "CreditsScene");
}

// Zone 4's boss, 75,000 points strong, gets Tom long before a pistol could bring it down: the bot
// reads the death screen, goes back in through the mid-wave screen and plays the same wave again,
// without its opening video, and the career counts the death.
// Every wave up to zone 4's boss won, with nothing but the pistol.
nlohmann::json saveAtZoneFoursBoss() {
    nlohmann::json save = {{"saveFormatVersion", 1.0}};
    for (int zone = 0; zone < 4; ++zone) {
        save["level" + std::to_string(zone) + "Unlocked"] = true;
        for (int wave = 0; wave < 5; ++wave) {
            std::string key = "level" + std::to_string(zone) + "Wave" + std::to_string(wave);
            save[key + "Unlocked"] = true;
            save[key + "Played"] = zone < 3 || wave < 4;
        }
    }
    return save;
}

TEST(CareerAutoplayTest, ALostWaveIsPlayedAgainFromTheDeathScreen) {
    CareerRun run = play("--frames 12000", saveAtZoneFoursBoss());
    ASSERT_EQ(run.exitCode, 0);
    std::vector<std::string> shown = screens(run);
    std::vector<std::string> deaths = events(run, "death");
    ASSERT_FALSE(deaths.empty());
    EXPECT_EQ(nlohmann::json::parse(deaths[0])["zone"], 3);
    EXPECT_EQ(nlohmann::json::parse(deaths[0])["wave"], 4);
    ASSERT_GE(shown.size(), 7u);
    EXPECT_EQ(
        std::vector<std::string>(shown.begin(), shown.begin() + 7),
        (std::vector<std::string>{"ModeSelectScene", "MainMenu", "MapMenuScene", "WaveSelectScene",
                                  "Zone4Wave5Scene", "MidWaveScene", "Zone4Wave5Scene"}));
    EXPECT_EQ(run.report["career"]["deaths"].get<std::size_t>(), deaths.size());
    EXPECT_EQ(run.report["career"]["wavesWon"], 0);
    // The clock --seed fixes runs on with the frames, so a go at the wave is not the one before
    // it over again: past the scripted opening, its cats come at other moments and heights.
    std::vector<std::vector<std::pair<long, double>>> goes;
    long begun = 0;
    for (const nlohmann::json& event : run.trace) {
        if (event["event"] == "scene" && event["screen"] == "Zone4Wave5Scene") {
            goes.emplace_back();
            begun = event["frame"];
        }
        if (event["event"] == "spawn" && !goes.empty())
            goes.back().emplace_back(event["frame"].get<long>() - begun, event["y"].get<double>());
    }
    // The second and third goes both come in from the mid-wave screen.
    ASSERT_GE(goes.size(), 3u);
    std::size_t common = std::min(goes[1].size(), goes[2].size());
    ASSERT_GE(common, 20u);
    EXPECT_NE(std::vector(goes[1].begin(), goes[1].begin() + common),
              std::vector(goes[2].begin(), goes[2].begin() + common));
}

// A wave that beats the bot three times running sends it off to a hard survival run through the
// map, the hub and the title; once the run has earned an achievement (here the one kill short of
// Grusha) the bot lets it end, comes back to the career, hires the heavy ally the run unlocked on
// its way through the hub and goes at the wave again. Only the career's deaths count as its own.
TEST(CareerAutoplayTest, AWaveThatKeepsWinningSendsTheBotToSurvivalForAnAlly) {
    nlohmann::json save = saveAtZoneFoursBoss();
    save["survivalCatsKilled"] = 499;
    CareerRun run = play("--frames 16500", save);
    ASSERT_EQ(run.exitCode, 0);
    std::vector<std::string> shown = screens(run);
    auto from = std::find(shown.begin(), shown.end(), "SurvivalHardScene");
    ASSERT_NE(from, shown.end());
    EXPECT_EQ(std::count(shown.begin(), from, "Zone4Wave5Scene"), 3);
    std::vector<std::string> afterwards(from, std::min(from + 8, shown.end()));
    EXPECT_EQ(afterwards, (std::vector<std::string>{
                              "SurvivalHardScene", "SurvivalScene", "ModeSelectScene", "MainMenu",
                              "AllyStore", "MainMenu", "MapMenuScene", "WaveSelectScene"}));
    EXPECT_EQ(std::count(from, shown.end(), "Zone4Wave5Scene"), 1);
    std::vector<std::string> earned = events(run, "achievement");
    ASSERT_EQ(earned.size(), 1u);
    EXPECT_EQ(nlohmann::json::parse(earned[0])["id"], 0);
    const nlohmann::json& career = run.report["career"];
    EXPECT_EQ(career["survivalRuns"], 1);
    EXPECT_EQ(career["deaths"].get<std::size_t>(), events(run, "death").size() - 1);
    EXPECT_EQ(run.report["screen"], "Zone4Wave5Scene");
}

// The whole career from a fresh save, by touch and without --invincible: every wave of the five
// zones won in order, and the credits. On the way the bot loses the zone 3 boss until survival has
// unlocked a heavy ally who can beat it; the run takes it about 290,000 frames, and once the
// credits have shown it touches nothing more, so they stay up.
TEST(CareerAutoplayTest, FromAFreshSaveTheBotPlaysTheWholeCareerToTheCredits) {
    CareerRun run = play("--frames 330000");
    ASSERT_EQ(run.exitCode, 0);
    const nlohmann::json& career = run.report["career"];
    ASSERT_EQ(career["finished"], true) << career.dump();
    std::vector<std::pair<int, int>> firstWins;
    for (const nlohmann::json& event : run.trace) {
        if (event["event"] != "waveEnd") continue;
        std::pair<int, int> wave{event["zone"], event["wave"]};
        if (std::find(firstWins.begin(), firstWins.end(), wave) == firstWins.end())
            firstWins.push_back(wave);
    }
    std::vector<std::pair<int, int>> inOrder;
    for (int zone = 0; zone < 5; ++zone)
        for (int wave = 0; wave < (zone < 4 ? 5 : 1); ++wave)
            inOrder.emplace_back(zone, wave);
    EXPECT_EQ(firstWins, inOrder);
    EXPECT_EQ(career["wavesWon"].get<std::size_t>(), firstWins.size());
    EXPECT_LE(career["frameFinished"].get<long>(), 330000);
    EXPECT_EQ(run.report["screen"], "CreditsScene");
}

} // namespace
