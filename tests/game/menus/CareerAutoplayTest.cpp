// The bot finds its way through the career's screens by touch, as a player would.
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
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
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string out;
    std::array<char, 4096> buffer;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr)
        out += buffer.data();
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (run.exitCode == 0) run.report = nlohmann::json::parse(out);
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

} // namespace
