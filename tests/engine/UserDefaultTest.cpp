/*
 * Exercises a key-value store kept in save.json through restarts, damaged files, failed writes and
 * a killed process. The fixture gives each test its own temporary folder, and reload drops the
 * single instance so that the next one reads the disk again. Tests set values or plant files, load
 * or flush, then compare the values, the bytes of the save and its .bak and .corrupt neighbours,
 * and the text caught on stderr. The store is shared by the whole process, so useStore and
 * TearDown destroy it before they change its directory.
 */
#include "engine/UserDefault.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

// The store lies two levels below root and is not created by SetUp, so a test can tell exactly
// when the code under test makes the folders.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "purrzap-store-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so pattern must be writable and names the
        // real folder only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        store = root / "data" / "purrzap";
        useStore(store);
    }

    // The directory setting outlives the instance, so it is replaced too, before the folder goes.
    // The error_code overload keeps a failed removal from throwing out of TearDown.
    void TearDown() override {
        UserDefault::destroyInstance();
        UserDefault::setStoreDirectory("");
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void useStore(const fs::path& directory) {
        UserDefault::destroyInstance();
        UserDefault::setStoreDirectory(directory.string());
    }

    // A fresh process's view of the store: the file is read again.
    UserDefault* reload() {
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    // The suffix goes after the full name: ".bak" gives save.json.bak, not save.bak.
    fs::path file(const std::string& suffix = "") const { return store / ("save.json" + suffix); }

    // Makes the parent folders first, so a test can plant a file before the store has ever been
    // flushed. Binary mode keeps the bytes as given.
    static void writeText(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A file that cannot be opened reads as an empty string instead of raising an error.
    static std::string readText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Counts newline characters, so a result of 1 means one finished line; text without a final
    // newline adds nothing.
    static int lineCount(const std::string& text) {
        int lines = 0;
        for (char c : text) {
            lines += c == '\n';
        }
        return lines;
    }

    fs::path root;
    fs::path store;
};

TEST_F(UserDefaultTest, MissingKeysAndMismatchedTypesGiveTheDefaultOrAConversion) {
    UserDefault* values = UserDefault::getInstance();
    EXPECT_FALSE(values->getBoolForKey("none"));
    EXPECT_TRUE(values->getBoolForKey("none", true));
    EXPECT_EQ(values->getIntegerForKey("none"), 0);
    EXPECT_EQ(values->getIntegerForKey("none", -1), -1);
    EXPECT_EQ(values->getFloatForKey("none"), 0.0f);
    EXPECT_EQ(values->getFloatForKey("none", -1.0f), -1.0f);

    values->setBoolForKey("flag", true);
    values->setIntegerForKey("count", 7);
    values->setFloatForKey("up", 2.75f);
    values->setFloatForKey("down", -2.75f);
    values->setFloatForKey("huge", 3.0e9f);
    // Booleans and numbers do not convert into each other, so the caller's default comes back. An
    // int reads as a float, and a float reads as an int cut toward zero: 2.75 gives 2 and -2.75
    // gives -2. 3.0e9 is above INT_MAX, 2147483647, so the default 9 is returned.
    EXPECT_EQ(values->getIntegerForKey("flag", 5), 5);
    EXPECT_EQ(values->getFloatForKey("flag", 5.0f), 5.0f);
    EXPECT_FALSE(values->getBoolForKey("count", false));
    EXPECT_TRUE(values->getBoolForKey("up", true));
    EXPECT_EQ(values->getFloatForKey("count"), 7.0f);
    EXPECT_EQ(values->getIntegerForKey("up"), 2);
    EXPECT_EQ(values->getIntegerForKey("down"), -2);
    EXPECT_EQ(values->getIntegerForKey("huge", 9), 9);
}

TEST_F(UserDefaultTest, EveryTypeSurvivesARestartWithItsType) {
    UserDefault* values = UserDefault::getInstance();
    values->setBoolForKey("yes", true);
    values->setBoolForKey("no", false);
    values->setIntegerForKey("zero", 0);
    values->setIntegerForKey("lowest", INT_MIN);
    values->setIntegerForKey("highest", INT_MAX);
    values->setFloatForKey("one", 1.0f);
    values->setFloatForKey("tenth", 0.1f);
    values->setFloatForKey("negativeZero", -0.0f);
    values->setFloatForKey("large", 1.0e20f);
    values->setFloatForKey("tiny", 1.0e-30f);
    values->setFloatForKey("odd", 0.3333333f);
    // A value that is not finite is not stored: NAN creates no key, and INFINITY below leaves the
    // earlier 1.0 of "one" in place, as the file text then shows.
    values->setFloatForKey("nan", NAN);
    values->setFloatForKey("one", INFINITY);
    auto before = values->getValues();
    EXPECT_EQ(before.count("nan"), 0u);
    ASSERT_TRUE(values->flush());

    std::string text = readText(file());
    // The ".0" is what lets a reload tell the float 1.0 from an int. The float 0.1 is written in
    // its short form, not with the digits a widening to double would add.
    EXPECT_NE(text.find("\"one\": 1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"tenth\": 0.1,"), std::string::npos) << text;
    // Keys are written in sorted order, so "zero" comes last and is followed by a newline instead
    // of a comma.
    EXPECT_NE(text.find("\"zero\": 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"yes\": true"), std::string::npos) << text;
    EXPECT_LT(text.find("\"highest\""), text.find("\"zero\""));

    auto after = reload()->getValues();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(std::holds_alternative<float>(after.at("one")));
    EXPECT_TRUE(std::holds_alternative<float>(after.at("negativeZero")));
    // -0.0f compares equal to 0.0f, so the map comparison above would miss a lost sign; signbit
    // does not.
    EXPECT_TRUE(std::signbit(std::get<float>(after.at("negativeZero"))));
    EXPECT_TRUE(std::holds_alternative<int>(after.at("zero")));

    // The same store writes the same bytes: nothing depends on the order keys were set in.
    ASSERT_TRUE(UserDefault::getInstance()->flush());
    EXPECT_EQ(readText(file()), text);
}

// Setting a value changes memory only. The first flush has to create both missing levels, data and
// the folder inside it.
TEST_F(UserDefaultTest, TheFolderIsMadeOnlyByTheFirstFlush) {
    UserDefault* values = UserDefault::getInstance();
    values->setIntegerForKey("money", 10);
    EXPECT_FALSE(fs::exists(root / "data"));
    ASSERT_TRUE(values->flush());
    EXPECT_TRUE(fs::is_regular_file(file()));
    EXPECT_EQ(reload()->getIntegerForKey("money"), 10);
}

TEST_F(UserDefaultTest, EachFlushKeepsThePreviousFileAsTheBackup) {
    UserDefault* values = UserDefault::getInstance();
    values->setIntegerForKey("money", 1);
    ASSERT_TRUE(values->flush());
    EXPECT_FALSE(fs::exists(file(".bak")));
    std::string first = readText(file());
    values->setIntegerForKey("money", 2);
    ASSERT_TRUE(values->flush());
    EXPECT_EQ(readText(file(".bak")), first);
    values->setIntegerForKey("money", 3);
    ASSERT_TRUE(values->flush());
    EXPECT_NE(readText(file(".bak")).find("\"money\": 2"), std::string::npos);
    EXPECT_EQ(reload()->getIntegerForKey("money"), 3);
    // The temporary file must not outlast a successful flush.
    EXPECT_FALSE(fs::exists(file(".tmp")));
}

TEST_F(UserDefaultTest, AFailedFlushSaysSoAndKeepsTheValues) {
    // A plain file where a folder should be: creating the folder fails even for root.
    writeText(root / "blocker", "");
    useStore(root / "blocker" / "purrzap");
    UserDefault* values = UserDefault::getInstance();
    values->setIntegerForKey("money", 250);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(values->flush());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find((root / "blocker").string()), std::string::npos) << said;
    EXPECT_EQ(values->getIntegerForKey("money"), 250);

    // With the obstacle gone, the same instance can save what the failed flush kept in memory;
    // nothing has to be set again.
    fs::remove(root / "blocker");
    EXPECT_TRUE(values->flush());
    EXPECT_EQ(reload()->getIntegerForKey("money"), 250);
}

// A missing file with no backup is a normal first launch, so loading prints nothing and creates no
// folder.
TEST_F(UserDefaultTest, AMissingFileIsAFreshStoreAndWritesNothing) {
    testing::internal::CaptureStderr();
    EXPECT_TRUE(UserDefault::getInstance()->getValues().empty());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(fs::exists(root / "data"));
}

// A backup without a save means something was stored before, so its values are used and, unlike on
// a first launch, one line is printed.
TEST_F(UserDefaultTest, AMissingFileFallsBackToALeftoverBackup) {
    writeText(file(".bak"), R"({"money": 40})");
    testing::internal::CaptureStderr();
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("money"), 40);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find(file().string()), std::string::npos) << said;
}

// The contents are a std::string rather than a char pointer so that an entry can hold zero bytes.
struct BrokenFile {
    const char* name;
    std::string contents;
};

// Valid JSON counts as broken too when its top level is not an object, as in the last four
// entries. The binary entry passes its length because its first byte is zero, which would
// otherwise end the string at once.
const std::vector<BrokenFile> brokenFiles = {
    {"empty", ""},
    {"blank", "  \n"},
    {"truncated", "{\n    \"money\": 120,\n    \"weapon0Bo"},
    {"cut after a value", "{\"money\": 120"},
    {"not JSON", "money=120\n"},
    {"binary", std::string("\x00\xff\xfe{\x01", 5)},
    {"an array", "[1, 2, 3]"},
    {"a string", "\"money\""},
    {"a number", "120"},
    {"null", "null"},
};

TEST_F(UserDefaultTest, ABrokenFileIsKeptAsideAndTheBackupOrAnEmptyStoreIsUsed) {
    const std::string goodBackup = R"({"money": 90, "volume": 0.5})";
    for (bool withBackup : {true, false}) {
        for (const BrokenFile& broken : brokenFiles) {
            SCOPED_TRACE(std::string(broken.name) + (withBackup ? ", backup" : ", no backup"));
            // Leftovers must go between cases: a .corrupt from the previous case would send the
            // next broken file to a numbered name instead.
            fs::remove_all(store);
            writeText(file(), broken.contents);
            if (withBackup) {
                writeText(file(".bak"), goodBackup);
            }

            testing::internal::CaptureStderr();
            // Loading happens inside getInstance, so the reload has to sit between the start and
            // the end of the capture.
            UserDefault* values = reload();
            std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(lineCount(said), 1) << said;
            EXPECT_NE(said.find(file().string()), std::string::npos) << said;

            EXPECT_EQ(readText(file(".corrupt")), broken.contents);
            // The broken file is moved, not copied. That leaves the next flush no old save to turn
            // into a backup, which is why .bak still holds 90 after 95 is saved.
            EXPECT_FALSE(fs::exists(file()));
            if (withBackup) {
                EXPECT_EQ(values->getIntegerForKey("money"), 90);
                EXPECT_EQ(values->getFloatForKey("volume"), 0.5f);
            } else {
                EXPECT_TRUE(values->getValues().empty());
            }

            // The next save must not turn the broken file into the backup.
            values->setIntegerForKey("money", 95);
            ASSERT_TRUE(values->flush());
            if (withBackup) {
                EXPECT_EQ(readText(file(".bak")), goodBackup);
            } else {
                EXPECT_FALSE(fs::exists(file(".bak")));
            }
            EXPECT_EQ(readText(file(".corrupt")), broken.contents);
            EXPECT_EQ(reload()->getIntegerForKey("money"), 95);
        }
    }
}

// Only the broken save is set aside; the broken backup stays where it is, and the single line
// printed has to name it.
TEST_F(UserDefaultTest, ABrokenFileWithABrokenBackupGivesAnEmptyStore) {
    writeText(file(), "{\"money\": 1");
    writeText(file(".bak"), "[]");
    testing::internal::CaptureStderr();
    EXPECT_TRUE(UserDefault::getInstance()->getValues().empty());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find(file(".bak").string()), std::string::npos) << said;
    EXPECT_EQ(readText(file(".corrupt")), "{\"money\": 1");
    EXPECT_EQ(readText(file(".bak")), "[]");
}

TEST_F(UserDefaultTest, KeysWithUnusableValuesAreSkippedByName) {
    // The last three numbers are valid JSON but fit no stored type: the two integers lie outside
    // the range of int, and 1e300 is finite as a double but too large for a float.
    const std::string text = R"({"money": 5, "flag": true, "volume": 0.25, "name": "tom",
        "nothing": null, "list": [1], "nested": {"a": 1}, "tooBig": 99999999999,
        "tooSmall": -99999999999, "farTooBig": 1e300})";
    writeText(file(), text);
    testing::internal::CaptureStderr();
    UserDefault* values = UserDefault::getInstance();
    std::string said = testing::internal::GetCapturedStderr();

    // All seven rejected keys share one line, each in quotes.
    EXPECT_EQ(lineCount(said), 1) << said;
    for (const char* key :
         {"name", "nothing", "list", "nested", "tooBig", "tooSmall", "farTooBig"}) {
        EXPECT_NE(said.find(std::string("\"") + key + "\""), std::string::npos) << key;
        EXPECT_FALSE(values->hasKey(key)) << key;
    }
    EXPECT_EQ(values->getValues().size(), 3u);
    EXPECT_EQ(values->getIntegerForKey("money"), 5);
    EXPECT_TRUE(values->getBoolForKey("flag"));
    EXPECT_EQ(values->getFloatForKey("volume"), 0.25f);
    // Unusable keys do not make the file a broken one: it stays in place byte for byte and no
    // .corrupt appears.
    EXPECT_EQ(readText(file()), text);
    EXPECT_FALSE(fs::exists(file(".corrupt")));
}

// These numbers do not even fit a double, whose largest value is about 1.8e308: 1e400 and the 401
// digits are too big, 1e-400 too small. Each must cost one key, with the keys around it still
// loaded.
TEST_F(UserDefaultTest, NumbersBeyondEveryTypeCostOnlyTheirOwnKey) {
    const std::string digits401 = std::string(401, '7');
    const std::string texts[] = {
        R"({"saveFormatVersion": 1.0, "money": 1e400, "flag": true})",
        R"({"saveFormatVersion": 1.0, "unknown": -1e400, "money": 5, "flag": true})",
        R"({"saveFormatVersion": 1.0, "money": )" + digits401 + R"(, "flag": true})",
        R"({"saveFormatVersion": 1.0, "tiny": 1e-400, "money": 5, "flag": true})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        // The second pass plants the text only as the backup, so the fallback has to be as
        // tolerant as the normal load.
        for (const char* where : {"", ".bak"}) {
            fs::remove_all(store);
            writeText(file(where), text);
            testing::internal::CaptureStderr();
            UserDefault* values = reload();
            std::string said = testing::internal::GetCapturedStderr();
            EXPECT_EQ(values->getFloatForKey("saveFormatVersion"), 1.0f) << where;
            EXPECT_TRUE(values->getBoolForKey("flag")) << where;
            EXPECT_EQ(values->getUnusableKeys().size(), 1u) << where;
            EXPECT_NE(said.find("out of range"), std::string::npos) << said;
        }
    }
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheSaveIsMovedBesideEarlierDamagedSaves) {
    // This creates a directory named save.json, which exists but cannot be read as a file.
    fs::create_directories(file());
    writeText(file(".corrupt"), "an earlier damaged save");
    writeText(file(".bak"), R"({"money": 70})");
    testing::internal::CaptureStderr();
    UserDefault* values = reload();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_EQ(values->getIntegerForKey("money"), 70);
    EXPECT_EQ(readText(file(".corrupt")), "an earlier damaged save");
    // .corrupt is already taken, so the folder gets the next free name, .corrupt.2, and the
    // earlier damaged save is not overwritten.
    EXPECT_TRUE(fs::is_directory(file(".corrupt.2")));

    values->setIntegerForKey("money", 80);
    ASSERT_TRUE(values->flush());
    EXPECT_EQ(readText(file(".bak")), R"({"money": 70})");
    EXPECT_EQ(reload()->getIntegerForKey("money"), 80);

    // A folder that appears after the launch is moved aside by the save itself.
    fs::remove(file());
    fs::create_directories(file());
    testing::internal::CaptureStderr();
    // The instance loaded by the reload above still holds 80, so this flush must clear the folder
    // out of the way and then write the value.
    EXPECT_TRUE(UserDefault::getInstance()->flush());
    said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_TRUE(fs::is_directory(file(".corrupt.3")));
    EXPECT_EQ(reload()->getIntegerForKey("money"), 80);
}

TEST_F(UserDefaultTest, AReadErrorFallsBackToTheBackup) {
    // Reading this file at offset 0 fails with an I/O error.
    fs::create_directories(store);
    // The link opens normally and only the read fails, so this is neither a missing file nor one
    // with bad contents.
    fs::create_symlink("/proc/self/mem", file());
    writeText(file(".bak"), R"({"money": 60})");
    testing::internal::CaptureStderr();
    UserDefault* values = reload();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lineCount(said), 1) << said;
    EXPECT_NE(said.find("could not be read"), std::string::npos) << said;
    EXPECT_EQ(values->getIntegerForKey("money"), 60);
    // The link itself is moved aside, not the thing it points to.
    EXPECT_TRUE(fs::is_symlink(file(".corrupt")));
}

// The saving process is killed at random moments; whatever it leaves, a fresh load must see one
// complete save (the last finished one or the one being written), never a mix or nothing.
TEST_F(UserDefaultTest, AKilledSaveLeavesTheOldOrTheNewStoreWhole) {
    constexpr int keyCount = 40;
    // A fixed seed repeats the same delays on each run, though scheduling still shifts the exact
    // moment of the kill.
    std::mt19937 random(20240611);
    int lastFinished = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child writes the number of each finished save into this pipe. What it wrote stays
        // readable after it is killed.
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            // The child's loop has no normal end, so the kernel is asked to kill it if the parent
            // dies first.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            UserDefault* values = reload();
            // Numbering continues from the stored round, so it keeps rising across children and an
            // older save can be told from a newer one.
            for (int n = values->getIntegerForKey("round") + 1;; ++n) {
                values->setIntegerForKey("round", n);
                for (int k = 0; k < keyCount; ++k) {
                    // Each value depends on both n and k, so a blend of two saves shows: with n =
                    // 3, k4 is 15, but with n = 4 it is 20.
                    values->setIntegerForKey("k" + std::to_string(k), n * (k + 1));
                }
                values->setFloatForKey("half", static_cast<float>(n) + 0.5f);
                values->setBoolForKey("odd", n % 2 == 1);
                // The number is reported only after flush succeeds, so a reported save must be on
                // disk. _exit leaves without running the test framework's exit code inside the
                // child.
                if (values->flush() &&
                    ::write(reports[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
                    _exit(1);
                }
            }
        }
        // The parent must close its copy of the write end, or the draining loop below would wait
        // forever instead of seeing the end of the pipe.
        close(reports[1]);
        int n = 0;
        // Every other round the child is stopped only after it finished a save of its own.
        if (round % 2 == 0) {
            bool finished = ::read(reports[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);
            EXPECT_TRUE(finished);
            lastFinished = finished ? n : lastFinished;
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // A child that left through _exit had a failed report, so only death by signal counts as a
        // valid round.
        ASSERT_TRUE(WIFSIGNALED(status));
        // Drains the reports still in the pipe; the last one is the newest save known to be
        // finished.
        while (::read(reports[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) {
            lastFinished = n;
        }
        close(reports[0]);

        testing::internal::CaptureStderr();
        UserDefault* values = reload();
        // Silence also rules out a kill that leaves only the backup, since that fallback prints a
        // line.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        int seen = values->getIntegerForKey("round");
        EXPECT_GE(seen, lastFinished);
        // The kill can fall between a flush and its report, so the disk may be one ahead: with 7
        // reported, 7 or 8 is right.
        EXPECT_LE(seen, lastFinished + 1);
        if (seen == 0) {
            EXPECT_TRUE(values->getValues().empty());
            continue;
        }
        // The three extra keys are round, half and odd, which makes 43.
        EXPECT_EQ(values->getValues().size(), static_cast<std::size_t>(keyCount + 3));
        for (int k = 0; k < keyCount; ++k) {
            EXPECT_EQ(values->getIntegerForKey("k" + std::to_string(k)), seen * (k + 1));
        }
        EXPECT_EQ(values->getFloatForKey("half"), static_cast<float>(seen) + 0.5f);
        EXPECT_EQ(values->getBoolForKey("odd"), seen % 2 == 1);
        EXPECT_FALSE(fs::exists(file(".corrupt")));
        // An unreported save that reached the disk counts from here on, because the next child
        // continues from it.
        lastFinished = seen;
    }
    EXPECT_GT(lastFinished, 0);
}

} // namespace
