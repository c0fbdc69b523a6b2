// Short runs recorded by playing (tests/recordings/, made by tools/rerecord-runs) replay to the
// figures kept beside them: kills, money, deaths, the frames waves ended on and the screens
// passed through. A changed figure means the game now plays differently. When that is meant,
// run tools/rerecord-runs, and the commit with the new recordings says why the new figures are
// right.
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path recordings = fs::path(PURRZAP_SOURCE_DIR) / "tests" / "recordings";

nlohmann::ordered_json figuresOf(const fs::path& recording, const fs::path& work) {
    fs::path trace = work / "trace.jsonl";
    fs::path report = work / "report.json";
    GameProcess::Outcome run =
        GameProcess::run("--headless --strict-assets --replay " + recording.string() + " --trace " +
                         trace.string() + " --report " + report.string());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    int kills = 0, killMoney = 0, deaths = 0;
    std::vector<long> waveEnds;
    std::vector<std::string> scenes;
    std::ifstream lines(trace);
    for (std::string line; std::getline(lines, line);) {
        nlohmann::json e = nlohmann::json::parse(line, nullptr, false);
        std::string event = e.value("event", "");
        if (event == "kill") {
            ++kills;
            killMoney += e.value("money", 0);
        } else if (event == "damage" && e.value("health", 1) <= 0) {
            ++deaths;
        } else if (event == "waveEnd") {
            waveEnds.push_back(e.value("frame", -1L));
        } else if (event == "scene") {
            scenes.push_back(e.value("screen", ""));
        }
    }
    std::ifstream reportFile(report);
    nlohmann::json summary = nlohmann::json::parse(reportFile, nullptr, false);
    nlohmann::ordered_json figures;
    figures["frames"] = summary.value("frames", -1);
    figures["kills"] = kills;
    figures["killMoney"] = killMoney;
    figures["money"] = summary.is_object() ? summary["state"].value("money", -1) : -1;
    figures["deaths"] = deaths;
    figures["waveEnds"] = waveEnds;
    figures["scenes"] = scenes;
    return figures;
}

bool passes(const nlohmann::ordered_json& figures, const std::string& screen, int times = 1) {
    const auto& scenes = figures["scenes"];
    return std::count(scenes.begin(), scenes.end(), screen) >= times;
}

struct RecordedRun {
    const char* name;
    // What the run was recorded to show; a re-record that no longer shows it is no use.
    std::function<bool(const nlohmann::ordered_json&)> shows;
};

const RecordedRun runs[] = {
    {"won-1-1", [](const auto& f) { return !f["waveEnds"].empty() && passes(f, "MidWaveScene"); }},
    {"death-and-retry",
     [](const auto& f) { return f["deaths"] >= 1 && passes(f, "Zone3Wave5Scene", 2); }},
    {"shopping-trip", [](const auto& f) { return passes(f, "WeaponMenu") && f["money"] < 600; }},
    {"boss-fight",
     [](const auto& f) { return !f["waveEnds"].empty() && passes(f, "CutsceneScene"); }},
};

TEST(RecordedRunTest, EveryRecordedRunReplaysToItsFigures) {
    std::string pattern = (fs::temp_directory_path() / "purrzap-recorded-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    fs::path work = pattern;
    bool writing = std::getenv("PURRZAP_WRITE_FIGURES") != nullptr;
    std::ifstream kept(recordings / "figures.json");
    nlohmann::ordered_json expected = nlohmann::ordered_json::parse(kept, nullptr, false);
    if (!writing) {
        ASSERT_TRUE(expected.is_object()) << "tests/recordings/figures.json is missing or broken";
    }
    nlohmann::ordered_json seen = nlohmann::ordered_json::object();
    for (const RecordedRun& run : runs) {
        SCOPED_TRACE(run.name);
        nlohmann::ordered_json figures =
            figuresOf(recordings / (std::string(run.name) + ".jsonl"), work);
        EXPECT_TRUE(run.shows(figures)) << figures.dump(2);
        if (!writing) {
            // Field by field, so a failure names the figure that moved.
            for (const auto& [key, value] : expected[run.name].items())
                EXPECT_EQ(figures[key], value)
                    << key << ": the game plays this recording differently now; if that is meant, "
                    << "run tools/rerecord-runs and say in the commit why the new figures are "
                       "right";
        }
        seen[run.name] = figures;
    }
    if (writing) std::ofstream(recordings / "figures.json") << seen.dump(2) << "\n";
    fs::remove_all(work);
}

} // namespace
