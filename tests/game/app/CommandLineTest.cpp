// The real binary, as a player or a script starts it.
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using GameProcess::Outcome;

Outcome runGame(const std::string& args) {
    return GameProcess::run(args);
}

TEST(CommandLineTest, TheDesignHeightFollowsTheScreenBetween180And220) {
    struct Case {
        const char* frame;
        float height;
    };
    const Case cases[] = {{"1920x1080", 180},
                          {"1280x800", 200},
                          {"1024x768", 220},
                          {"2400x1080", 180},
                          {"1680x720", 180}};
    for (const Case& c : cases) {
        Outcome r = runGame(std::string("--headless --frames 2 ") + "--frame-size " + c.frame +
                            " --report -");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        nlohmann::json report = nlohmann::json::parse(r.out.substr(r.out.find('{')));
        EXPECT_EQ(report["design"]["width"], 320) << c.frame;
        EXPECT_FLOAT_EQ(report["design"]["height"].get<float>(), c.height) << c.frame;
        EXPECT_EQ(report["frames"], 2);
    }
}

TEST(CommandLineTest, ABadOptionOrValueSaysWhatIsWrongInOneLineAndExitsWith2) {
    const char* bad[] = {"--frobnicate",
                         "--frames",
                         "--frames ten",
                         "--frames 0",
                         "--frame-size 100",
                         "--frame-size 0x0",
                         "--scale -1",
                         "--start nowhere",
                         "--seed x",
                         "--assets /no/such/dir",
                         "--start wave:4294967297-1",
                         "--start wave:1-01x",
                         "--start \"$(printf 'two\\nlines')\"",
                         "--record",
                         "--replay some.jsonl --autoplay",
                         "--replay some.jsonl --seed 3",
                         "--replay some.jsonl --start title"};
    for (const char* args : bad) {
        Outcome r = runGame(std::string("--headless ") + args);
        EXPECT_EQ(r.exitCode, 2) << args;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << args << ": " << r.out;
        EXPECT_EQ(r.out.rfind("purrzap: ", 0), 0u) << r.out;
    }
    Outcome help = runGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--start SCREEN"), std::string::npos);
}

// Every output that cannot be written, wherever it was meant to go, is one line naming it (its
// name shown on that one line whatever it holds) and exit code 1.
TEST(CommandLineTest, AnOutputThatCannotBeWrittenSaysSoInOneLineAndExitsWith1) {
    std::string pattern = (fs::temp_directory_path() / "purrzap-outputs-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    fs::create_directories(dir / "a folder");
    struct Place {
        const char* what;
        std::string path;
        std::string named;
    };
    const Place places[] = {
        {"a full disk", "/dev/full", "/dev/full"},
        {"a folder", (dir / "a folder").string(), (dir / "a folder").string()},
        {"a missing folder", (dir / "none" / "out").string(), (dir / "none" / "out").string()},
        {"a place that cannot be written", "/proc/version", "/proc/version"},
        {"a name with a newline", (dir / "none" / "two\nlines").string(),
         (dir / "none" / "two\\x0alines").string()},
    };
    for (const char* output : {"--report", "--trace", "--screenshot", "--record"}) {
        for (const Place& place : places) {
            SCOPED_TRACE(std::string(output) + " to " + place.what);
            Outcome r = runGame("--headless --frames 2 --save-dir '" + (dir / "save").string() +
                                "' " + output + " '" + place.path + "'");
            EXPECT_EQ(r.exitCode, 1) << r.out;
            EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
            EXPECT_EQ(r.out.rfind("purrzap: ", 0), 0u) << r.out;
            EXPECT_NE(r.out.find(place.named), std::string::npos) << r.out;
        }
    }
    fs::remove_all(dir);
}

} // namespace
