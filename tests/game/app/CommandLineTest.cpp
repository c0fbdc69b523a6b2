// The real binary, as a player or a script starts it.
#include "app/CommandLine.h"
#include "app/Screens.h"
#include "support/GameProcess.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using GameProcess::Outcome;

// Starts the game's binary with a string of arguments and judges it by its exit code and its
// output: 0 for a good run, --help and --version, 2 for a bad command line, 1 for an output that
// cannot be written. A failure has to be exactly one line that begins with "purrzap: ". The man
// page test starts no process: itemWords, with roffText cleaning the lines, pulls the item names
// out of the page's source, and the test holds them against CommandLine::usage() and
// Screens::names().
Outcome runGame(const std::string& args) {
    return GameProcess::run(args);
}

TEST(CommandLineTest, TheDesignHeightFollowsTheScreenBetween180And220) {
    struct Case {
        const char* frame;
        float height;
    };
    // The height is 320 * height / width, held between 180 and 220. 1280x800 gives 200 as it is;
    // 1024x768 would give 240 and is cut to 220; 2400x1080 would give 144 and is raised to 180.
    const Case cases[] = {{"1920x1080", 180},
                          {"1280x800", 200},
                          {"1024x768", 220},
                          {"2400x1080", 180},
                          {"1680x720", 180}};
    for (const Case& c : cases) {
        Outcome r = runGame(std::string("--headless --frames 2 ") + "--frame-size " + c.frame +
                            " --report -");
        ASSERT_EQ(r.exitCode, 0) << r.out;
        // The report shares the output with whatever else the run prints, so parsing starts at the
        // first brace.
        nlohmann::json report = nlohmann::json::parse(r.out.substr(r.out.find('{')));
        EXPECT_EQ(report["design"]["width"], 320) << c.frame;
        EXPECT_FLOAT_EQ(report["design"]["height"].get<float>(), c.height) << c.frame;
        EXPECT_EQ(report["frames"], 2);
    }
}

TEST(CommandLineTest, ABadOptionOrValueSaysWhatIsWrongInOneLineAndExitsWith2) {
    // Some values are nearly right: 4294967297 is 2^32 + 1 and would turn into wave 1 if cut to 32
    // bits, and "1-01x" has a letter after its number. The printf one relies on the shell to put a
    // real newline into the value, which the message must still show on one line. The last three
    // give --replay together with an option it does not go with.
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
    Outcome version = runGame("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "purrzap " + CommandLine::version() + "\n");
    EXPECT_NE(CommandLine::version(), "unknown");
}

// The words of one line of a man page as it is read: font macros and escapes gone, the pieces of
// an alternating-font macro (.BI, .BR, ...) run together as they are printed.
std::string roffText(const std::string& line) {
    std::string text = line;
    // Two letters and a blank after the dot, as in ".BR ". Only the first letter is looked at,
    // which is enough to tell these macros from ".TP" or ".SH".
    bool alternating = line.size() > 3 && line[0] == '.' && line[3] == ' ' &&
                       std::string("BIR").find(line[1]) != std::string::npos;
    if (alternating) {
        text.clear();
        bool quoted = false;
        // Blanks between the pieces go and blanks inside quotes stay: `--seed " N"` comes out as
        // `--seed N`, two words for the caller to split, while `--seed N` would run together as
        // `--seedN`.
        for (char c : line.substr(4))
            if (c == '"')
                quoted = !quoted;
            else if (c != ' ' || quoted)
                text += c;
    } else if (line.rfind(".B ", 0) == 0 || line.rfind(".I ", 0) == 0) {
        text = line.substr(3);
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Near the end of the text compare takes only the characters that are left, so a last lone
        // backslash matches neither escape and is copied.
        if (text.compare(i, 2, "\\-") == 0) {
            out += '-';
            ++i;
        } else if (text.compare(i, 2, "\\f") == 0) {
            // Together with the loop's own step this passes three characters, a font escape with a
            // one-letter name such as `\fB`.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The words of the items (.TP) of a man page's section, split at blanks and commas.
std::set<std::string> itemWords(const std::string& page, const std::string& section) {
    std::set<std::string> words;
    std::istringstream lines(page);
    bool inSection = false, itemLine = false;
    for (std::string line; std::getline(lines, line);) {
        // A heading with another name ends the section, and the whole line has to match, so a
        // longer heading that begins with the same word does not open it.
        if (line.rfind(".SH ", 0) == 0) inSection = line == ".SH " + section;
        if (!inSection) continue;
        if (itemLine) {
            std::istringstream split(roffText(line));
            for (std::string word; split >> word;) {
                // An item line such as "-h, --help" gives the words "-h" and "--help".
                while (!word.empty() && word.back() == ',')
                    word.pop_back();
                words.insert(word);
            }
        }
        // Set after the line is handled, so it speaks of the next one: the item's name stands on
        // the line that follows .TP, and the description after it is left out.
        itemLine = line == ".TP";
    }
    return words;
}

// Each in its own list: every option and screen --help offers has its item in the man page, and
// the page describes no option --help has not.
TEST(CommandLineTest, TheManPageDescribesEveryOptionAndScreenOfHelp) {
    std::ifstream in(std::string(PURRZAP_SOURCE_DIR) + "/dist/purrzap.6.in");
    std::stringstream page;
    page << in.rdbuf();
    // A page that could not be opened reads as empty; stopping here shows that instead of a long
    // list of missing options.
    ASSERT_FALSE(page.str().empty());
    std::set<std::string> described;
    // Item lines also hold the names of the options' values; only words with a leading dash are
    // options.
    for (const std::string& word : itemWords(page.str(), "OPTIONS"))
        if (word.rfind("-", 0) == 0) described.insert(word);
    std::set<std::string> offered;
    std::string usage = CommandLine::usage();
    for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at)) {
        // The name runs on over small letters and dashes, so a blank, a comma or a bracket ends
        // it. If the text ends with the name, `end` is npos, substr takes the rest and the next
        // find ends the loop.
        std::size_t end = usage.find_first_not_of("abcdefghijklmnopqrstuvwxyz-", at + 2);
        offered.insert(usage.substr(at, end - at));
        at = end;
    }
    // It has a single dash, so the search for "--" cannot find it.
    offered.insert("-h");
    // Keeps the comparison below from passing on two lists that are both nearly empty.
    EXPECT_GE(offered.size(), 20u);
    EXPECT_EQ(described, offered);

    std::set<std::string> screens = itemWords(page.str(), "SCREENS");
    std::istringstream names(Screens::names());
    for (std::string name; std::getline(names, name, ',');) {
        name.erase(0, name.find_first_not_of(' '));
        // Checked one way only: item lines may hold other words besides the screens' names.
        EXPECT_TRUE(screens.count(name)) << name << " has no item under SCREENS";
    }
}

// Every output that cannot be written, wherever it was meant to go, is one line naming it (its
// name shown on that one line whatever it holds) and exit code 1.
TEST(CommandLineTest, AnOutputThatCannotBeWrittenSaysSoInOneLineAndExitsWith1) {
    std::string pattern = (fs::temp_directory_path() / "purrzap-outputs-XXXXXX").string();
    // mkdtemp writes the real name over the X's in `pattern` itself, so `dir` may be taken from it
    // only afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    fs::create_directories(dir / "a folder");
    struct Place {
        const char* what;
        std::string path;
        std::string named;
    };
    // The places fail at different moments: /dev/full opens well and refuses the data only when it
    // is written, while a folder or a missing parent already fails at opening. `named` is how the
    // message must show the path; it differs from `path` only for the newline, which becomes \x0a.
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
            // The single quotes carry the blank and the newline in the paths through the shell.
            // The save folder lies under `dir`, so these runs leave the player's own saves alone.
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
