// Record and replay through the real binary: a recorded run played again gives the same trace,
// byte for byte, and a damaged recording is refused before anything starts.
#include "harness/Recording.h"
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ReplayTest : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "purrzap-replay-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        fs::create_directories(dir / "save");
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

TEST_F(ReplayTest, AReplayOfARecordedRunGivesTheSameTraceAndReportFromTheRecordedSave) {
    // A save with money and a second wave open, which the replay must start from too.
    std::ofstream(dir / "save" / "save.json")
        << R"({"saveFormatVersion": 1.0, "money": 400, "level0Wave1Unlocked": true})";
    std::string saveBefore = slurp(dir / "save" / "save.json");
    GameProcess::Outcome recorded = GameProcess::run(
        "--headless --start wave:1-1 --autoplay --seed 3 --frames 4000 --save-dir " +
        (dir / "save").string() + " --record " + (dir / "run.jsonl").string() + " --trace " +
        (dir / "recorded.trace").string() + " --report " + (dir / "recorded.json").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;

    GameProcess::Outcome replayed = GameProcess::run(
        "--headless --replay " + (dir / "run.jsonl").string() + " --trace " +
        (dir / "replayed.trace").string() + " --report " + (dir / "replayed.json").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out;

    std::string trace = slurp(dir / "recorded.trace");
    // The run is worth comparing: the wave was won and saved, and the money paid on top of the
    // 400 the save held.
    ASSERT_NE(trace.find("\"event\":\"waveEnd\""), std::string::npos);
    ASSERT_NE(trace.find("\"event\":\"kill\""), std::string::npos);
    EXPECT_EQ(trace, slurp(dir / "replayed.trace"));
    EXPECT_EQ(slurp(dir / "recorded.json"), slurp(dir / "replayed.json"));
    nlohmann::json report = nlohmann::json::parse(slurp(dir / "replayed.json"));
    EXPECT_GT(report["state"]["money"].get<int>(), 400);
}

TEST_F(ReplayTest, ADamagedRecordingIsRefusedInOneLineBeforeAnythingStarts) {
    GameProcess::Outcome recorded =
        GameProcess::run("--headless --start wave:1-1 --autoplay --seed 1 --frames 400 --record " +
                         (dir / "good.jsonl").string() + " --save-dir " + (dir / "save").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    std::string good = slurp(dir / "good.jsonl");
    std::string header = good.substr(0, good.find('\n') + 1);
    std::string touches = good.substr(header.size());
    ASSERT_NE(touches.find("\"phase\":\"began\""), std::string::npos);

    auto replace = [](std::string text, const std::string& from, const std::string& to) {
        std::size_t at = text.find(from);
        return at == std::string::npos ? text : text.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"empty", "", "empty, not a recording"},
        {"not one", "{\"frame\": 1, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n",
         "line 1: not a recording"},
        {"newer version", replace(good, "\"version\":1", "\"version\":2"),
         "line 1: recording version 2"},
        {"another build", replace(good, "\"build\":\"", "\"build\":\"x"),
         "line 1: recorded by build"},
        {"unknown screen", replace(good, "wave:1-1", "wave:9-9"), "line 1: \"start\""},
        {"cut short", good.substr(0, good.size() - 6), "not a line of JSON"},
        {"frames backwards",
         header + touches + "{\"frame\": 3, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n",
         "comes after frame"},
        {"after the end", header + "{\"frame\": 401, \"phase\": \"began\", \"x\": 1, \"y\": 1}\n",
         "line 2: \"frame\" is not from 0 to 400"},
        {"no position", header + "{\"frame\": 5, \"phase\": \"began\"}\n", "line 2: \"x\""},
        {"unknown phase", header + "{\"frame\": 5, \"phase\": \"hover\", \"x\": 1, \"y\": 1}\n",
         "line 2: neither"},
        {"blank line", header + "\n" + touches, "line 2: an empty line"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(dir / "bad.jsonl", std::ios::binary) << c.text;
        fs::path trace = dir / "bad.trace";
        GameProcess::Outcome run =
            GameProcess::run("--headless --replay " + (dir / "bad.jsonl").string() + " --trace " +
                             trace.string() + " --report " + (dir / "bad.json").string());
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_EQ(run.out.rfind("purrzap: --replay: " + (dir / "bad.jsonl").string(), 0), 0u)
            << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
        EXPECT_FALSE(fs::exists(trace));
        EXPECT_FALSE(fs::exists(dir / "bad.json"));
    }
}

// What --replay is given must be a recording file of a size a run can make: anything else is
// refused in one line before a byte of it is read, so nothing can make the game wait for ever
// or run out of memory.
TEST_F(ReplayTest, AReplayOfWhatIsNoRecordingFileIsRefusedInOneLine) {
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
    fs::create_directories(dir / "folder");
    // A file the size of a long run and more, without the disk it would take.
    std::ofstream(dir / "huge.jsonl").close();
    fs::resize_file(dir / "huge.jsonl", Recording::largestFile + 1);
    GameProcess::Outcome recorded =
        GameProcess::run("--headless --start wave:1-1 --seed 1 --frames 10 --record " +
                         (dir / "good.jsonl").string() + " --save-dir " + (dir / "save").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    // A first line longer than any save could make it.
    std::string good = slurp(dir / "good.jsonl");
    std::string longHeader = good.substr(0, good.find("\"save\":{") + 8);
    longHeader += std::string(Recording::largestHeader, ' ') + "}}\n";
    std::ofstream(dir / "long.jsonl", std::ios::binary) << longHeader;
    struct Case {
        const char* what;
        std::string path;
        const char* says;
    };
    const Case cases[] = {
        {"a device of endless zeros", "/dev/zero", "is not a regular file"},
        {"a pipe", (dir / "pipe").string(), "is not a regular file"},
        {"a folder", (dir / "folder").string(), "is not a regular file"},
        {"a file larger than any run's", (dir / "huge.jsonl").string(), "is larger than"},
        {"a first line longer than a save", (dir / "long.jsonl").string(),
         "line 1: longer than a recording's first line can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Should the game wait on the pipe after all, the test fails rather than hangs.
        GameProcess::Outcome run =
            GameProcess::run("--headless --replay " + c.path + " --report -", "timeout 60");
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_EQ(run.out.rfind("purrzap: --replay: " + c.path, 0), 0u) << run.out;
        EXPECT_NE(run.out.find(c.says), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find('\n'), run.out.size() - 1) << run.out;
    }
}

// A replay plays on its own copy of the recorded save, and a --save-dir given with it must hold
// none of the player's save files: it is never read, and nothing in it is written.
TEST_F(ReplayTest, AReplayNeverReadsOrWritesThePlayersSaveFiles) {
    std::ofstream(dir / "save" / "save.json") << R"({"saveFormatVersion": 1.0, "money": 400})";
    GameProcess::Outcome recorded = GameProcess::run(
        "--headless --start wave:1-1 --autoplay --seed 3 --frames 4000 --save-dir " +
        (dir / "save").string() + " --record " + (dir / "run.jsonl").string() + " --report " +
        (dir / "recorded.json").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    for (const char* name : {"save.json", "save.json.bak", "save.json.corrupt"}) {
        SCOPED_TRACE(name);
        fs::path player = dir / ("player-" + std::string(name));
        fs::create_directories(player);
        std::ofstream(player / name) << R"({"saveFormatVersion": 1.0, "money": 5})";
        GameProcess::Outcome run =
            GameProcess::run("--headless --replay " + (dir / "run.jsonl").string() +
                             " --save-dir " + player.string());
        EXPECT_EQ(run.exitCode, 2) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        EXPECT_NE(run.out.find(name), std::string::npos) << run.out;
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(player))
            left.push_back(entry.path().filename().string());
        EXPECT_EQ(left, std::vector<std::string>{name});
        EXPECT_EQ(slurp(player / name), R"({"saveFormatVersion": 1.0, "money": 5})");
    }
    // Without one, the replay makes its money from the recorded save, as the run did.
    GameProcess::Outcome replayed =
        GameProcess::run("--headless --replay " + (dir / "run.jsonl").string() + " --report " +
                         (dir / "replayed.json").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_EQ(slurp(dir / "recorded.json"), slurp(dir / "replayed.json"));
}

// A save of tens of thousands of keys (a later version's, say) neither slows the start of a
// recorded run nor changes its replay: the recording carries every key, and the replay plays
// from them.
TEST_F(ReplayTest, ARunRecordedOnASaveOfManyKeysReplaysFromThem) {
    std::string save = R"({"saveFormatVersion": 1.0, "money": 400)";
    for (int k = 0; k < 80000; ++k)
        save += ", \"later" + std::to_string(k) + "\": " + std::to_string(k % 5);
    std::ofstream(dir / "save" / "save.json") << save << "}";
    GameProcess::Outcome recorded =
        GameProcess::run("--headless --start wave:1-1 --seed 3 --frames 30 --save-dir " +
                         (dir / "save").string() + " --record " + (dir / "run.jsonl").string() +
                         " --report " + (dir / "recorded.json").string());
    ASSERT_EQ(recorded.exitCode, 0) << recorded.out;
    Recording kept;
    std::string error;
    ASSERT_TRUE(Recording::read((dir / "run.jsonl").string(), kept, error)) << error;
    EXPECT_EQ(kept.save.size(), 80002u);
    EXPECT_EQ(kept.save["later79999"], 79999 % 5);
    GameProcess::Outcome replayed =
        GameProcess::run("--headless --replay " + (dir / "run.jsonl").string() + " --report " +
                         (dir / "replayed.json").string());
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
    EXPECT_EQ(slurp(dir / "recorded.json"), slurp(dir / "replayed.json"));
}

// A run that never reaches its end (here killed, as a crash would end it) keeps every input up to
// then, and its replay plays the same events on until a while after the last of them.
TEST_F(ReplayTest, ARunCutShortKeepsItsInputsAndReplaysToTheSameEvents) {
    std::string trace = (dir / "killed.trace").string();
    std::string command = "timeout -s KILL 4 " + std::string(PURRZAP_BINARY) +
                          " --headless --start wave:1-1 --autoplay --seed 2 --frames 10000000 "
                          "--save-dir " +
                          (dir / "save").string() + " --record " + (dir / "killed.jsonl").string() +
                          " --trace " + trace + " >/dev/null 2>&1";
    ASSERT_NE(std::system(command.c_str()), 0);
    Recording kept;
    std::string error;
    ASSERT_TRUE(Recording::read((dir / "killed.jsonl").string(), kept, error)) << error;
    EXPECT_EQ(kept.frames, 0);
    ASSERT_FALSE(kept.inputs.empty());

    GameProcess::Outcome replayed =
        GameProcess::run("--headless --replay " + (dir / "killed.jsonl").string() + " --trace " +
                         (dir / "replayed.trace").string() + " --report -");
    ASSERT_EQ(replayed.exitCode, 0) << replayed.out;
    long played = kept.inputs.back().frame + Recording::framesAfterCutShort;
    EXPECT_NE(replayed.out.find("\"frames\": " + std::to_string(played)), std::string::npos);
    // Every whole line the killed run wrote within the frames replayed comes again, in order.
    std::istringstream killedLines(slurp(trace)), replayLines(slurp(dir / "replayed.trace"));
    int compared = 0;
    for (std::string line, again; std::getline(killedLines, line) && !killedLines.eof();) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["frame"].get<long>() > played) break;
        ASSERT_TRUE(std::getline(replayLines, again));
        ASSERT_EQ(line, again);
        ++compared;
    }
    EXPECT_GT(compared, 10);
}

// What the reader takes it writes back the same: the replay plays exactly what was recorded.
TEST(RecordingTest, WhatIsWrittenReadsBackTheSame) {
    Recording r;
    r.build = Recording::thisBuild();
    r.seed = 2147483647;
    r.start = "cameo:mopsy9";
    r.frameSize = engine::Size(1366, 768);
    r.frames = 90;
    r.videoFrames = 0;
    r.invincible = true;
    r.save = {{"money", 12}, {"musicVolume", 0.3f}, {"weapon1Bought", true}};
    r.inputs = {{0, Recording::Kind::BEGAN, {160.3333282470703f, -5.1f}, 0},
                {0, Recording::Kind::MOVED, {1e-7f, 219.99f}, 3},
                {7, Recording::Kind::BACK_PRESSED, {}, 0},
                {7, Recording::Kind::ENTER_BACKGROUND, {}, 0},
                {7, Recording::Kind::ENTER_FOREGROUND, {}, 0},
                {90, Recording::Kind::CANCELLED, {3, 4}, 3}};
    Recording back;
    std::string error;
    ASSERT_TRUE(Recording::parse(r.toText(), "r", back, error)) << error;
    EXPECT_EQ(back.inputs, r.inputs);
    EXPECT_EQ(back.save, r.save);
    EXPECT_EQ(back.toText(), r.toText());
    EXPECT_TRUE(back.save["musicVolume"].is_number_float());
}

// A save of as many keys as the store can hold rides in a recording's first line and comes back
// key for key; the line is read in time that grows with its length, not with its square.
TEST(RecordingTest, AHeaderHoldingTheLargestSaveReadsAndWritesBack) {
    Recording r;
    r.build = Recording::thisBuild();
    r.start = "title";
    r.frameSize = engine::Size(1920, 1080);
    r.frames = 10;
    for (int k = 0; k < 300000; ++k)
        r.save["k" + std::to_string(k)] = k % 7;
    std::string text = r.toText();
    ASSERT_LT(text.size(), Recording::largestHeader);
    Recording back;
    std::string error;
    ASSERT_TRUE(Recording::parse(text, "big", back, error)) << error;
    EXPECT_EQ(back.save.size(), 300000u);
    EXPECT_EQ(back.save["k299999"], 299999 % 7);
    EXPECT_EQ(back.toText(), text);
}

} // namespace
