/*
 * Drives the key-value store against real files in a temporary folder, from plain reads to full
 * disks, planted links and killed processes. A value goes from a setter into memory, flush() hands
 * the whole store over, and finishWrites() waits for the disk and tells whether the save landed.
 * Dropping the instance and asking for it again reads the files anew, which is how the tests look
 * at what was really written. The instance, the folder setting and the injected disk faults are
 * shared by the whole process, so each test has to put them back. The last tests fork children to
 * check the folder lock and saves cut short.
 */
#include "engine/UserDefault.h"

#include "support/DiskFaults.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

// Each test owns a new temporary root. The store sits two levels below it and neither level exists
// at first, so a test can tell when the store creates them.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the name it chose over the six X characters, so it needs the string's own
        // writable buffer. Afterwards pattern holds the real path.
        std::string pattern = (fs::temp_directory_path() / "purrzap-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        store = root / "data" / "purrzap";
        useStore(store);
    }

    // The order matters: faults are cleared first so that a save still under way can finish, and
    // the instance goes before the folder, because destroying it waits for handed-over saves that
    // would otherwise be written into a folder being deleted.
    void TearDown() override {
        DiskFaults::clear();
        UserDefault::destroyInstance();
        UserDefault::setStoreDirectory("");
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void useStore(const fs::path& directory) {
        // The old instance goes first, so that its outstanding saves finish in the folder they
        // were meant for. The next getInstance() then loads from the new one.
        UserDefault::destroyInstance();
        UserDefault::setStoreDirectory(directory.string());
    }

    // A fresh process's view of the store: the files are read again, and what the load found is
    // said, as the game says it.
    UserDefault* reload() {
        // getInstance() would otherwise hand back the values already in memory. Pointers obtained
        // before a reload must not be used after it.
        UserDefault::destroyInstance();
        UserDefault* values = UserDefault::getInstance();
        values->reportLoad();
        return values;
    }

    // A save handed over and written.
    static bool saved() {
        return UserDefault::getInstance()->flush() && UserDefault::finishWrites();
    }

    // The suffix is appended to the full name, so file(".bak") is save.json.bak in the store
    // folder.
    fs::path file(const std::string& suffix = "") const { return store / ("save.json" + suffix); }

    // Puts a file in place behind the store's back, creating the folders on the way and replacing
    // what was there.
    static void writeText(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }

    // A file that cannot be opened reads as an empty string, so comparing with non-empty text also
    // fails when the file is missing.
    static std::string readText(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Counts line ends, so a message without a closing newline counts as none. Tests that expect 1
    // therefore also check that the line is finished.
    static int lineCount(const std::string& text) {
        int lines = 0;
        for (char c : text) {
            lines += c == '\n';
        }
        return lines;
    }

    // What `action` says on stderr.
    static std::string said(const std::function<void()>& action) {
        testing::internal::CaptureStderr();
        action();
        return testing::internal::GetCapturedStderr();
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
    // Bools and numbers do not convert into each other, so the given default comes back. Numbers
    // do: 7 reads as 7.0f, while 2.75 and -2.75 are cut towards zero to 2 and -2. 3.0e9 lies
    // beyond INT_MAX, 2147483647, and gives the default 9.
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
    // JSON has no form for NaN or infinity, so the setter ignores them: "nan" never gets an entry,
    // and "one" keeps the 1.0f set before.
    values->setFloatForKey("nan", NAN);
    values->setFloatForKey("one", INFINITY);
    auto before = values->getValues();
    EXPECT_EQ(before.count("nan"), 0u);
    ASSERT_TRUE(saved());

    std::string text = readText(file());
    // A whole float is written with ".0", or it would come back as an int. 0.1f is written in its
    // short form rather than with the digits of its nearest double. "zero" is followed by a
    // newline and no comma because the keys are sorted and it comes last.
    EXPECT_NE(text.find("\"one\": 1.0"), std::string::npos) << text;
    EXPECT_NE(text.find("\"tenth\": 0.1,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"zero\": 0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"yes\": true"), std::string::npos) << text;
    EXPECT_LT(text.find("\"highest\""), text.find("\"zero\""));

    auto after = reload()->getValues();
    EXPECT_EQ(after, before);
    EXPECT_TRUE(std::holds_alternative<float>(after.at("one")));
    EXPECT_TRUE(std::holds_alternative<float>(after.at("negativeZero")));
    // -0.0f compares equal to 0.0f, so the map comparison above would not notice a lost sign.
    EXPECT_TRUE(std::signbit(std::get<float>(after.at("negativeZero"))));
    EXPECT_TRUE(std::holds_alternative<int>(after.at("zero")));

    // The same store writes the same bytes: nothing depends on the order keys were set in.
    ASSERT_TRUE(saved());
    EXPECT_EQ(readText(file()), text);
}

TEST_F(UserDefaultTest, TheFolderIsMadeOnlyByTheFirstFlush) {
    UserDefault* values = UserDefault::getInstance();
    // An empty store has nothing to write.
    ASSERT_TRUE(saved());
    // The parent of the store folder is checked, so even a half-made path would show. Neither
    // loading, setting a value nor flushing an empty store may create it.
    EXPECT_FALSE(fs::exists(root / "data"));
    values->setIntegerForKey("money", 10);
    EXPECT_FALSE(fs::exists(root / "data"));
    ASSERT_TRUE(saved());
    EXPECT_TRUE(fs::is_regular_file(file()));
    EXPECT_EQ(reload()->getIntegerForKey("money"), 10);
}

TEST_F(UserDefaultTest, EachFlushKeepsThePreviousFileAsTheBackup) {
    UserDefault* values = UserDefault::getInstance();
    values->setIntegerForKey("money", 1);
    ASSERT_TRUE(saved());
    EXPECT_FALSE(fs::exists(file(".bak")));
    std::string first = readText(file());
    values->setIntegerForKey("money", 2);
    ASSERT_TRUE(saved());
    // The backup trails the save by one: after saving 1, 2 and 3 the save holds 3 and the backup
    // 2. After the first save there is nothing to back up yet.
    EXPECT_EQ(readText(file(".bak")), first);
    values->setIntegerForKey("money", 3);
    ASSERT_TRUE(saved());
    EXPECT_NE(readText(file(".bak")).find("\"money\": 2"), std::string::npos);
    EXPECT_EQ(reload()->getIntegerForKey("money"), 3);
    for (const auto& entry : fs::directory_iterator(store))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// Saves handed over faster than the disk takes them land in order: the last one is the save, and
// the backup is one that came before it, never one from after.
TEST_F(UserDefaultTest, SavesHandedOverInARowLandInTheirOrder) {
    UserDefault* values = UserDefault::getInstance();
    values->setIntegerForKey("money", 0);
    ASSERT_TRUE(saved());
    for (int n = 1; n <= 200; ++n) {
        values->setIntegerForKey("money", n);
        ASSERT_TRUE(values->flush());
    }
    // The count is taken at the hand-over, before the writes are waited for: one save of 0 and
    // then 200 more.
    EXPECT_EQ(values->getFlushCount(), 201);
    ASSERT_TRUE(UserDefault::finishWrites());
    EXPECT_NE(readText(file()).find("\"money\": 200\n"), std::string::npos);
    std::string backup = readText(file(".bak"));
    std::size_t at = backup.find("\"money\": ");
    ASSERT_NE(at, std::string::npos) << backup;
    // The 9 skips the length of "money": with its quotes, colon and space, leaving the number.
    // Which earlier save became the backup depends on how the writer kept up, so anything from 0
    // to 199 is accepted.
    int earlier = std::atoi(backup.c_str() + at + 9);
    EXPECT_GE(earlier, 0);
    EXPECT_LT(earlier, 200);
    // Leaving waits for what was handed over.
    values->setIntegerForKey("money", 201);
    ASSERT_TRUE(values->flush());
    UserDefault::destroyInstance();
    EXPECT_NE(readText(file()).find("\"money\": 201\n"), std::string::npos);
}

TEST_F(UserDefaultTest, AFailedFlushSaysSoAndKeepsTheValues) {
    // A plain file where a folder should be: creating the folder fails even for root.
    writeText(root / "blocker", "");
    useStore(root / "blocker" / "purrzap");
    UserDefault* values = UserDefault::getInstance();
    values->setIntegerForKey("money", 250);

    // Starts as true so that the false expected below can only come from finishWrites().
    bool landed = true;
    std::string line = said([&] {
        EXPECT_TRUE(values->flush());
        landed = UserDefault::finishWrites();
    });
    EXPECT_FALSE(landed);
    EXPECT_EQ(lineCount(line), 1) << line;
    EXPECT_NE(line.find((root / "blocker").string()), std::string::npos) << line;
    EXPECT_EQ(values->getIntegerForKey("money"), 250);

    // With the obstacle gone, a plain flush is enough. No value is set again, so the 250 read back
    // after the reload shows that the failed save did not cost the store its contents.
    fs::remove(root / "blocker");
    EXPECT_TRUE(saved());
    EXPECT_EQ(reload()->getIntegerForKey("money"), 250);
}

// The disk failing as real ones do: the save that could not be written says so in one line and
// the one before it stays whole; the folder's own sync failing once the new save is in place is
// no lost save, and says so.
TEST_F(UserDefaultTest, WriteErrorsAndAFullDiskLoseNoSave) {
    // One injected fault and its outcome: lands is what finishWrites() should return, and says is
    // a piece of the one line expected on stderr.
    struct Case {
        const char* name;
        DiskFaults::Step step;
        int error;
        bool lands;
        const char* says;
    };
    const Case cases[] = {
        {"full disk", DiskFaults::Step::WRITE, ENOSPC, false, "No space left on device"},
        {"write error", DiskFaults::Step::WRITE, EIO, false, "Input/output error"},
        {"file sync error", DiskFaults::Step::FILE_SYNC, EIO, false, "Input/output error"},
        {"folder sync error", DiskFaults::Step::FOLDER_SYNC, EIO, true, "could not be synced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(store);
        UserDefault* values = reload();
        values->setIntegerForKey("money", 100);
        ASSERT_TRUE(saved());
        std::string before = readText(file());

        values->setIntegerForKey("money", 200);
        // The fault is armed only after a good save has landed, so the text in before is a
        // complete file that a failed write must leave untouched.
        DiskFaults::fail(store.string(), c.step, c.error);
        // Starts as the opposite of the expected result, so the check cannot pass unless
        // finishWrites() was reached.
        bool landed = !c.lands;
        std::string line = said([&] {
            EXPECT_TRUE(values->flush());
            landed = UserDefault::finishWrites();
        });
        DiskFaults::clear();
        // Shows that the fault really struck. Without this a case could pass because the store
        // never came to the failing step.
        EXPECT_GT(DiskFaults::failures(), 0);
        EXPECT_EQ(landed, c.lands);
        EXPECT_EQ(lineCount(line), 1) << line;
        EXPECT_NE(line.find(c.says), std::string::npos) << line;
        EXPECT_NE(line.find(c.lands ? "saved " : "could not save "), std::string::npos) << line;
        EXPECT_EQ(values->getIntegerForKey("money"), 200);
        // When the write failed, the old save with 100 must still be there byte for byte, and the
        // next flush writes the 200 still held in memory. When just the folder sync failed, the
        // new file is already in place and needs no second save.
        if (!c.lands) {
            EXPECT_EQ(readText(file()), before);
            EXPECT_TRUE(saved());
        }
        EXPECT_EQ(said([&] { EXPECT_EQ(reload()->getIntegerForKey("money"), 200); }), "");
        for (const auto& entry : fs::directory_iterator(store))
            EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
                << entry.path();
    }
}

TEST_F(UserDefaultTest, AMissingFileIsAFreshStoreAndWritesNothing) {
    // A first start is no problem to report, so the load stays silent. With a backup left behind,
    // as in the next test, the missing save is worth a line.
    EXPECT_EQ(said([&] { EXPECT_TRUE(reload()->getValues().empty()); }), "");
    EXPECT_FALSE(fs::exists(root / "data"));
}

TEST_F(UserDefaultTest, AMissingFileFallsBackToALeftoverBackup) {
    writeText(file(".bak"), R"({"money": 40})");
    std::string line = said([&] { EXPECT_EQ(reload()->getIntegerForKey("money"), 40); });
    EXPECT_EQ(lineCount(line), 1) << line;
    EXPECT_NE(line.find(file().string()), std::string::npos) << line;
}

// The contents are a std::string because one of the samples holds a zero byte.
struct BrokenFile {
    const char* name;
    std::string contents;
};

// Several of these are valid JSON and still count as broken: anything but an object, an object
// with no entries, and one without a single usable value. The binary sample passes its length, 5,
// because its first byte is zero and would otherwise end the string. The last one is refused for
// its size alone, being one small entry padded with 5 MiB of spaces.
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
    {"an empty object", "{}"},
    {"no usable value", R"({"money": "120", "name": null})"},
    {"larger than a save", "{\"money\": 1" + std::string(5 * 1024 * 1024, ' ') + "}"},
};

TEST_F(UserDefaultTest, ABrokenFileIsKeptAsideAndTheBackupOrAnEmptyStoreIsUsed) {
    const std::string goodBackup = R"({"money": 90, "volume": 0.5})";
    for (bool withBackup : {true, false}) {
        for (const BrokenFile& broken : brokenFiles) {
            SCOPED_TRACE(std::string(broken.name) + (withBackup ? ", backup" : ", no backup"));
            // The instance of the previous round must be gone before its folder is wiped and
            // refilled, or the new files would not be read.
            UserDefault::destroyInstance();
            fs::remove_all(store);
            writeText(file(), broken.contents);
            if (withBackup) {
                writeText(file(".bak"), goodBackup);
            }

            UserDefault* values = nullptr;
            std::string line = said([&] { values = reload(); });
            EXPECT_EQ(lineCount(line), 1) << line;
            EXPECT_NE(line.find(file().string()), std::string::npos) << line;

            // The damaged file is moved, not copied: its bytes are kept unchanged under the new
            // name and the old name is free.
            EXPECT_EQ(readText(file(".corrupt")), broken.contents);
            EXPECT_FALSE(fs::exists(file()));
            if (withBackup) {
                EXPECT_EQ(values->getIntegerForKey("money"), 90);
                EXPECT_EQ(values->getFloatForKey("volume"), 0.5f);
            } else {
                EXPECT_TRUE(values->getValues().empty());
            }

            // The next save must not turn the broken file into the backup.
            values->setIntegerForKey("money", 95);
            ASSERT_TRUE(saved());
            if (withBackup) {
                // The load left no file under the save's name, so the first save has nothing to
                // turn into a backup. The good backup stays as it was, and where there was none,
                // none appears.
                EXPECT_EQ(readText(file(".bak")), goodBackup);
            } else {
                EXPECT_FALSE(fs::exists(file(".bak")));
            }
            EXPECT_EQ(readText(file(".corrupt")), broken.contents);
            EXPECT_EQ(reload()->getIntegerForKey("money"), 95);
        }
    }
}

// Files the store did not write, standing where it keeps its own: each is given up on the way a
// damaged save is (kept aside, the backup tried, one line), and nothing outside the folder is
// ever read or written through them.
TEST_F(UserDefaultTest, HostileFilesInTheFolderAreKeptAsideAndNeverWrittenThrough) {
    const std::string goodSave = R"({"money": 70})";
    const std::string goodBackup = R"({"money": 60})";
    const std::string outsideText = R"({"money": 999999})";
    // The plant function lays out the folder and gets the path of a file outside it. loadedMoney
    // shows which file was believed: 70 is the good save, 60 the backup, and 999999 would mean
    // that a link was followed.
    struct Case {
        const char* name;
        std::function<void(const fs::path& outside)> plant;
        int loadedMoney;
        // The files that must be kept aside by the load (or by the save that follows it).
        std::vector<const char*> keptAside;
        bool says;
    };
    // Builds a plant step that puts a link to the outside file under the given suffix. The suffix
    // is kept as a pointer, which works because the callers pass string literals.
    auto link = [this](const char* suffix) {
        return [this, suffix](const fs::path& target) { fs::create_symlink(target, file(suffix)); };
    };
    const Case cases[] = {
        {"an empty object as the save",
         [&](const fs::path&) {
             writeText(file(), "{}");
             writeText(file(".bak"), goodBackup);
         },
         60,
         {".corrupt"},
         true},
        {"a damaged backup beside a good save",
         [&](const fs::path&) {
             writeText(file(), goodSave);
             writeText(file(".bak"), "{\"money\": 6");
         },
         70,
         {".bak.corrupt"},
         true},
        {"a dangling link as the save",
         [&](const fs::path&) {
             writeText(file(".bak"), goodBackup);
             // The target does not exist, so a check that follows links would find no save here at
             // all. The link itself has to be noticed and moved.
             fs::create_symlink(root / "nowhere", file());
         },
         60,
         {".corrupt"},
         true},
        {"a link to a save outside as the save",
         [&](const fs::path& outside) {
             writeText(file(".bak"), goodBackup);
             link("")(outside);
         },
         60,
         {".corrupt"},
         true},
        {"a link to a save outside as the backup",
         [&](const fs::path& outside) {
             writeText(file(), goodSave);
             link(".bak")(outside);
         },
         70,
         {".bak.corrupt"},
         true},
        {"a pipe as the save",
         [&](const fs::path&) {
             writeText(file(".bak"), goodBackup);
             // Opening a pipe for reading normally waits until someone opens it for writing, so a
             // load that simply opened the save would hang here. The ASSERT leaves just this
             // lambda, not the test.
             ASSERT_EQ(mkfifo(file().c_str(), 0644), 0);
         },
         60,
         {".corrupt"},
         true},
        {"links planted as the temporary files",
         [&](const fs::path& outside) {
             // The links carry names of the temporary kind. The load says nothing about them, but
             // a save that wrote through one would change the outside file.
             writeText(file(), goodSave);
             link(".tmp")(outside);
             link(".bak.tmp")(outside);
             link(".tmp.aaaaaa")(outside);
         },
         70,
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefault::destroyInstance();
        fs::remove_all(store);
        fs::create_directories(store);
        fs::path outside = root / "outside.json";
        writeText(outside, outsideText);
        c.plant(outside);

        UserDefault* values = nullptr;
        std::string line = said([&] {
            // As the game does: the folder is claimed before it is read.
            std::string problem;
            EXPECT_EQ(UserDefault::claimStoreDirectory(problem), UserDefault::Claim::HELD);
            values = UserDefault::getInstance();
            values->reportLoad();
        });
        EXPECT_EQ(lineCount(line), c.says ? 1 : 0) << line;
        EXPECT_EQ(values->getIntegerForKey("money"), c.loadedMoney);
        for (const char* kept : c.keptAside)
            EXPECT_TRUE(fs::exists(fs::symlink_status(file(kept)))) << kept;

        // Several saves in a row make the store replace both the save and the backup, so a planted
        // link under either name would be written through if it were still in use.
        for (int money : {1, 2, 3}) {
            values->setIntegerForKey("money", money);
            ASSERT_TRUE(saved());
        }
        EXPECT_EQ(readText(outside), outsideText);
        // Both names must now be plain files; a link to a plain file would not pass, since the
        // status is taken without following it.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file(".bak"))));
        for (const char* kept : c.keptAside)
            EXPECT_TRUE(fs::exists(fs::symlink_status(file(kept)))) << kept;
        for (const char* leftover : {".tmp", ".bak.tmp", ".tmp.aaaaaa"})
            EXPECT_FALSE(fs::exists(fs::symlink_status(file(leftover)))) << leftover;
        EXPECT_EQ(reload()->getIntegerForKey("money"), 3);
    }
}

TEST_F(UserDefaultTest, ABrokenFileWithABrokenBackupGivesAnEmptyStoreAndKeepsBoth) {
    writeText(file(), "{\"money\": 1");
    writeText(file(".bak"), "[]");
    UserDefault* values = nullptr;
    std::string line = said([&] { values = reload(); });
    EXPECT_TRUE(values->getValues().empty());
    EXPECT_EQ(lineCount(line), 1) << line;
    // One line has to cover both failures, so it must name the backup as well as stay single.
    EXPECT_NE(line.find(file(".bak").string()), std::string::npos) << line;
    EXPECT_EQ(readText(file(".corrupt")), "{\"money\": 1");
    EXPECT_EQ(readText(file(".bak.corrupt")), "[]");
    values->setIntegerForKey("money", 5);
    ASSERT_TRUE(saved());
    // The copies kept aside are out of the rotation: a later save replaces the save and the backup
    // but not these.
    EXPECT_EQ(readText(file(".bak.corrupt")), "[]");
}

// Every one of the 999 names for damaged copies is taken: the newest damaged save replaces the
// one kept longest ago rather than being lost, and the line says so.
TEST_F(UserDefaultTest, WhenEveryNameForDamagedCopiesIsTakenTheOldestMakesWay) {
    // The first name has no number and the others run from .corrupt.2 to .corrupt.999, which makes
    // 999. This one is written first, so it is the oldest by name and by time.
    writeText(file(".corrupt"), "the oldest");
    for (int n = 2; n <= 999; ++n)
        writeText(file(".corrupt." + std::to_string(n)), "kept " + std::to_string(n));
    writeText(file(), "{\"money\": 5");
    writeText(file(".bak"), R"({"money": 4})");
    std::string line = said([&] { EXPECT_EQ(reload()->getIntegerForKey("money"), 4); });
    EXPECT_EQ(lineCount(line), 1) << line;
    EXPECT_NE(line.find("oldest"), std::string::npos) << line;
    // The new damaged save took over the oldest name, and the highest number still has its old
    // contents.
    EXPECT_EQ(readText(file(".corrupt")), "{\"money\": 5");
    EXPECT_EQ(readText(file(".corrupt.999")), "kept 999");
    EXPECT_FALSE(fs::exists(file()));
}

TEST_F(UserDefaultTest, KeysWithUnusableValuesAreSkippedByNameInOneLine) {
    const std::string text = R"({"money": 5, "flag": true, "volume": 0.25, "name": "tom",
        "nothing": null, "list": [1], "nested": {"a": 1}, "tooBig": 99999999999,
        "tooSmall": -99999999999, "farTooBig": 1e300, "two\nlines": "x", "bell\u0007": []})";
    writeText(file(), text);
    UserDefault* values = nullptr;
    std::string line = said([&] { values = reload(); });

    EXPECT_EQ(lineCount(line), 1) << line;
    // The control characters appear as \x0a and \x07 in the message; a raw newline in a key would
    // split the line in two.
    for (const char* key : {"name", "nothing", "list", "nested", "tooBig", "tooSmall", "farTooBig",
                            "two\\x0alines", "bell\\x07"}) {
        EXPECT_NE(line.find(std::string("\"") + key + "\""), std::string::npos) << key;
    }
    EXPECT_EQ(values->getValues().size(), 3u);
    EXPECT_EQ(values->getIntegerForKey("money"), 5);
    EXPECT_TRUE(values->getBoolForKey("flag"));
    EXPECT_EQ(values->getFloatForKey("volume"), 0.25f);
    // Unusable keys do not make the file a damaged one: it is neither rewritten nor moved aside by
    // the load.
    EXPECT_EQ(readText(file()), text);
    EXPECT_FALSE(fs::exists(file(".corrupt")));
}

// More keys than a line can name: it says how many and names a file that lists every one.
TEST_F(UserDefaultTest, ManyUnusableKeysAreListedInAFileTheLineNames) {
    std::string text = R"({"money": 5)";
    for (int k = 0; k < 40; ++k)
        text += ", \"text" + std::to_string(k) + "\": \"x\"";
    writeText(file(), text + "}");
    std::string line = said([&] { reload(); });
    EXPECT_EQ(lineCount(line), 1) << line;
    std::size_t at = line.find("40 keys (listed in ");
    ASSERT_NE(at, std::string::npos) << line;
    std::size_t start = at + std::string("40 keys (listed in ").size();
    // The path is whatever stands between the opening phrase and the next closing bracket. It is
    // read and then removed by the test itself.
    fs::path listing = line.substr(start, line.find(')', start) - start);
    std::string listed = readText(listing);
    fs::remove(listing);
    EXPECT_EQ(lineCount(listed), 40) << listed;
    for (int k = 0; k < 40; ++k)
        EXPECT_NE(listed.find("\"text" + std::to_string(k) + "\""), std::string::npos) << k;
}

TEST_F(UserDefaultTest, NumbersBeyondEveryTypeCostOnlyTheirOwnKey) {
    // A double ends near 1.8e308, so 1e400 and a number of 401 digits are too large for it, and
    // 1e-400 is too close to zero. Such a number must not cost the file its other keys.
    const std::string digits401 = std::string(401, '7');
    const std::string texts[] = {
        R"({"saveFormatVersion": 1.0, "money": 1e400, "flag": true})",
        R"({"saveFormatVersion": 1.0, "unknown": -1e400, "money": 5, "flag": true})",
        R"({"saveFormatVersion": 1.0, "money": )" + digits401 + R"(, "flag": true})",
        R"({"saveFormatVersion": 1.0, "tiny": 1e-400, "money": 5, "flag": true})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        // Each text is tried as the save and then as a backup without a save. In the second case
        // the missing save and the bad number still have to share one line.
        for (const char* where : {"", ".bak"}) {
            UserDefault::destroyInstance();
            fs::remove_all(store);
            writeText(file(where), text);
            UserDefault* values = nullptr;
            std::string line = said([&] { values = reload(); });
            EXPECT_EQ(values->getFloatForKey("saveFormatVersion"), 1.0f) << where;
            EXPECT_TRUE(values->getBoolForKey("flag")) << where;
            EXPECT_EQ(values->getUnusableKeys().size(), 1u) << where;
            EXPECT_EQ(lineCount(line), 1) << line;
            EXPECT_NE(line.find("out of range"), std::string::npos) << line;
        }
    }
}

// Keys a later version wrote travel on with the save; only when they would take the save past
// the size the loader takes are they left out, kept whole in a file of their own.
TEST_F(UserDefaultTest, UnknownKeysTravelOnUntilTheyWouldMakeTheSaveTooLargeToLoad) {
    writeText(file(), R"({"money": 5, "fromALaterVersion": 3})");
    UserDefault* values = reload();
    values->setIntegerForKey("money", 6);
    ASSERT_TRUE(saved());
    EXPECT_EQ(reload()->getIntegerForKey("fromALaterVersion"), 3);

    // Written tightly this loads; written back as the store writes, it would not.
    std::string text = R"({"money": 5)";
    constexpr int unknownKeys = 250000;
    for (int k = 0; k < unknownKeys; ++k)
        text += ",\"u" + std::to_string(k) + "\":1";
    text += "}";
    // Each entry takes six characters and its digits, about 2.9 million bytes in all, which is
    // below the limit of 4194304. The line break and spacing that the store adds to each of the
    // 250000 keys push it over.
    ASSERT_LT(text.size(), 4u * 1024 * 1024);
    writeText(file(), text);
    values = reload();
    // Confirms that the tight form was accepted; otherwise the save below would have no unknown
    // keys to leave out.
    ASSERT_EQ(values->getIntegerForKey("u123"), 1);
    values->setIntegerForKey("money", 7);
    std::string line = said([&] { ASSERT_TRUE(saved()); });
    EXPECT_EQ(lineCount(line), 1) << line;
    // The unknown keys are left out all together, not just as many as would bring the file under
    // the limit.
    EXPECT_NE(line.find(std::to_string(unknownKeys) + " keys"), std::string::npos) << line;
    EXPECT_NE(line.find(file(".unused").string()), std::string::npos) << line;
    EXPECT_LE(fs::file_size(file()), 4u * 1024 * 1024);

    // The shortened save loads without a word, so leaving the keys out did not produce a file that
    // the loader itself refuses.
    std::string reloaded = said([&] { values = reload(); });
    EXPECT_EQ(reloaded, "");
    EXPECT_FALSE(fs::exists(file(".corrupt")));
    EXPECT_EQ(values->getIntegerForKey("money"), 7);
    EXPECT_FALSE(values->hasKey("u123"));
    // Nothing was lost: the keys left out are all in the file the line named.
    nlohmann::json unused = nlohmann::json::parse(readText(file(".unused")));
    EXPECT_EQ(unused.size(), static_cast<std::size_t>(unknownKeys));
    EXPECT_EQ(unused["u249999"], 1);
}

TEST_F(UserDefaultTest, AFolderInPlaceOfTheSaveIsMovedBesideEarlierDamagedSaves) {
    fs::create_directories(file());
    writeText(file(".corrupt"), "an earlier damaged save");
    writeText(file(".bak"), R"({"money": 70})");
    UserDefault* values = nullptr;
    std::string line = said([&] { values = reload(); });
    EXPECT_EQ(lineCount(line), 1) << line;
    EXPECT_EQ(values->getIntegerForKey("money"), 70);
    EXPECT_EQ(readText(file(".corrupt")), "an earlier damaged save");
    // The plain name is taken by the earlier copy, so the folder gets the next one. The folder
    // moved later in this test goes to .corrupt.3 in the same way.
    EXPECT_TRUE(fs::is_directory(file(".corrupt.2")));

    values->setIntegerForKey("money", 80);
    ASSERT_TRUE(saved());
    EXPECT_EQ(readText(file(".bak")), R"({"money": 70})");
    EXPECT_EQ(reload()->getIntegerForKey("money"), 80);

    // A folder that appears after the launch is moved aside by the save itself.
    fs::remove(file());
    fs::create_directories(file());
    // Nothing has been changed since the reload, yet the flush still writes. The 80 read
    // afterwards can come only from this new save, as the backup did not hold it when last
    // checked.
    line = said([&] { EXPECT_TRUE(saved()); });
    EXPECT_EQ(lineCount(line), 1) << line;
    EXPECT_TRUE(fs::is_directory(file(".corrupt.3")));
    EXPECT_EQ(reload()->getIntegerForKey("money"), 80);
}

// Runs `child` in a process of its own (which the test's process outlives) and hands back its
// id; `child` reports through the pipe's write end.
pid_t forkChild(int reports[2], const std::function<void(int report)>& child) {
    EXPECT_EQ(pipe(reports), 0);
    // The child must not inherit this process's store, its writer or its lock.
    UserDefault::destroyInstance();
    // fork copies just the calling thread, so a writer thread would be missing in the child. That
    // is why the instance is dropped before this point and each side starts its own.
    pid_t pid = fork();
    if (pid == 0) {
        close(reports[0]);
        // If the test process dies early, the kernel kills the child too. Otherwise a child that
        // loops or pauses for good would stay behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        child(reports[1]);
        // Leaves without running the exit handlers and buffered output that the child inherited
        // from the test program.
        _exit(0);
    }
    // The parent must give up its copy of the write end, or reading would never see the end of the
    // pipe after the child is gone. The caller closes the read end and waits for the child.
    close(reports[1]);
    return pid;
}

// Blocks until a number arrives and returns false once the child is gone and the pipe is empty. A
// single int is small enough that a pipe passes it on whole.
bool readReport(int fd, int& value) {
    return ::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value);
}

// One copy of the game at a time writes into a folder: a second one is told, loads what is there
// without touching it, and saves nothing; the first one's lock goes with its process, however
// it ends.
TEST_F(UserDefaultTest, ASecondCopyOnTheFolderIsToldAndWritesNothing) {
    writeText(file(), R"({"money": 30})");
    // The damaged backup is bait: a copy that holds the folder would move it aside, and the second
    // copy must leave it where it is.
    writeText(file(".bak"), "damaged");
    int reports[2];
    pid_t holder = forkChild(reports, [](int report) {
        std::string problem;
        int claim = static_cast<int>(UserDefault::claimStoreDirectory(problem));
        if (::write(report, &claim, sizeof claim) != static_cast<ssize_t>(sizeof claim)) _exit(1);
        // Keeps the process, and with it the lock, alive until the signal below.
        pause();
    });
    int claim = -1;
    // Waiting for the report makes sure that the child has the lock before this process asks for
    // it.
    ASSERT_TRUE(readReport(reports[0], claim));
    EXPECT_EQ(claim, static_cast<int>(UserDefault::Claim::HELD));

    std::string problem;
    std::string line = said(
        [&] { EXPECT_EQ(UserDefault::claimStoreDirectory(problem), UserDefault::Claim::IN_USE); });
    // The refusal comes back as text in problem and is not printed, so the caller decides how to
    // show it.
    EXPECT_EQ(line, "");
    EXPECT_NE(problem.find(store.string()), std::string::npos) << problem;
    EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
    EXPECT_NE(UserDefault::savingStopped().find("without saving"), std::string::npos);
    UserDefault* values = nullptr;
    line = said([&] {
        values = UserDefault::getInstance();
        values->reportLoad();
    });
    EXPECT_EQ(values->getIntegerForKey("money"), 30);
    EXPECT_EQ(lineCount(line), 1) << line;
    values->setIntegerForKey("money", 31);
    // The save is refused at the hand-over. Nothing is queued then, so finishWrites() has no
    // failure to report and returns true.
    EXPECT_FALSE(values->flush());
    EXPECT_TRUE(UserDefault::finishWrites());
    EXPECT_EQ(readText(file()), R"({"money": 30})");
    EXPECT_EQ(readText(file(".bak")), "damaged");
    EXPECT_FALSE(fs::exists(file(".bak.corrupt")));

    // SIGKILL gives the holder no chance to clean up, so the lock has to go with the process. The
    // wait makes sure that the process has ended before the folder is claimed again.
    kill(holder, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    close(reports[0]);
    UserDefault::destroyInstance();
    EXPECT_EQ(UserDefault::claimStoreDirectory(problem), UserDefault::Claim::HELD);
    values = UserDefault::getInstance();
    values->setIntegerForKey("money", 32);
    EXPECT_TRUE(saved());
    EXPECT_EQ(reload()->getIntegerForKey("money"), 32);
}

// The saving process is killed at random moments; whatever it leaves, a fresh load must see one
// complete save (the last finished one or one handed over after it), never a mix or nothing.
// Half the children wait for each save to land before the next; the others hand saves over as
// fast as they can, so the kill falls while the writer is busy and saves wait behind it.
TEST_F(UserDefaultTest, AKilledSaveLeavesTheOldOrTheNewStoreWhole) {
    constexpr int keyCount = 40;
    // The fixed seed gives the same series of delays on each run, though the exact point of each
    // kill still depends on timing.
    std::mt19937 random(20240611);
    int lastFinished = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Rounds 0, 1, 4, 5 and so on wait for each save; 2, 3, 6, 7 and so on do not.
        bool waits = round % 4 < 2;
        int reports[2];
        pid_t child = forkChild(reports, [&](int report) {
            UserDefault* values = UserDefault::getInstance();
            // Continues from the number found in the store, so the numbers keep rising from round
            // to round. Every other value is derived from n, for example k3 is 20 when n is 5, so
            // values from two different saves would not fit together.
            for (int n = values->getIntegerForKey("round") + 1;; ++n) {
                values->setIntegerForKey("round", n);
                for (int k = 0; k < keyCount; ++k) {
                    values->setIntegerForKey("k" + std::to_string(k), n * (k + 1));
                }
                values->setFloatForKey("half", static_cast<float>(n) + 0.5f);
                values->setBoolForKey("odd", n % 2 == 1);
                if (!values->flush()) _exit(1);
                // The number is reported only after its save has landed, so each report the parent
                // reads is a promise that the store must keep.
                if (waits && (!UserDefault::finishWrites() ||
                              ::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)))
                    _exit(1);
            }
        });
        int n = 0;
        // Every other round the child is stopped only after it finished a save of its own.
        if (waits && round % 2 == 0) {
            bool finished = readReport(reports[0], n);
            EXPECT_TRUE(finished);
            lastFinished = finished ? n : lastFinished;
        }
        usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(random));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child must have died of the signal. An exit code would mean that a flush or a write
        // had failed.
        ASSERT_TRUE(WIFSIGNALED(status));
        // Reports already in the pipe outlive the child. They are read to the end, so lastFinished
        // is the last save that the child knew to be done.
        while (readReport(reports[0], n)) {
            lastFinished = n;
        }
        close(reports[0]);

        UserDefault* values = nullptr;
        // The load must also be silent: a kill may not leave a damaged save or force the backup to
        // be used.
        EXPECT_EQ(said([&] { values = reload(); }), "");
        int seen = values->getIntegerForKey("round");
        EXPECT_GE(seen, lastFinished);
        if (waits) {
            // A waiting child can have at most one save that landed without being reported, hence
            // the 1. The others may be further ahead, so for them only the lower bound holds.
            EXPECT_LE(seen, lastFinished + 1);
        }
        // No save has landed yet, in this round or an earlier one. The store must then be entirely
        // empty, not partly filled.
        if (seen == 0) {
            EXPECT_TRUE(values->getValues().empty());
            continue;
        }
        // The 40 numbered keys and "round", "half" and "odd".
        EXPECT_EQ(values->getValues().size(), static_cast<std::size_t>(keyCount + 3));
        for (int k = 0; k < keyCount; ++k) {
            EXPECT_EQ(values->getIntegerForKey("k" + std::to_string(k)), seen * (k + 1));
        }
        EXPECT_EQ(values->getFloatForKey("half"), static_cast<float>(seen) + 0.5f);
        EXPECT_EQ(values->getBoolForKey("odd"), seen % 2 == 1);
        EXPECT_FALSE(fs::exists(file(".corrupt")));
        // What was seen on disk becomes the lower bound for the next round, so the store may not
        // fall back to an earlier save.
        lastFinished = seen;
    }
    // Guards against a run in which no save ever landed and the checks on the values were skipped
    // throughout.
    EXPECT_GT(lastFinished, 0);
    // What killed saves left behind goes once the folder is claimed again.
    UserDefault::destroyInstance();
    std::string problem;
    ASSERT_EQ(UserDefault::claimStoreDirectory(problem), UserDefault::Claim::HELD);
    for (const auto& entry : fs::directory_iterator(store))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

} // namespace
