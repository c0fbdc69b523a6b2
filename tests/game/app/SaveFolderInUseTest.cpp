// One copy of the game at a time saves into a folder: a second copy says so and, headless, stops;
// in the window it shows it on every screen and plays on without saving. The first copy's hold
// ends with its process, however that ends.
#include "app/SavingOffNotice.h"
#include "app/Screens.h"
#include "state/GameState.h"
#include "support/GameProcess.h"
#include "support/HeadlessDriver.h"

#include "engine/Director.h"
#include "engine/UserDefault.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program. The spawn below hands it on, so the child game
// runs with this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Reads raw bytes, so a save can be compared byte for byte. A file that cannot be opened gives an
// empty string, not an error.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The folder's lock as another copy of the game holds it.
struct OtherCopy {
    // Stays -1, or goes back to it, when the file cannot be opened or the lock is already taken,
    // so a test checks it before relying on the hold.
    int fd = -1;
    explicit OtherCopy(const fs::path& folder) {
        fs::create_directories(folder);
        // An flock lock belongs to this one opening of the file, so it shuts out any other
        // opening, even one in the same process. O_CLOEXEC keeps the descriptor out of programs
        // started meanwhile, which would otherwise keep the lock alive after this object is gone.
        fd = ::open((folder / "save.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    // Closing the descriptor is what gives up the lock. The lock file itself stays in the folder,
    // and its mere presence means nothing.
    ~OtherCopy() {
        if (fd >= 0) ::close(fd);
    }
};

// Finds out by trying to take the lock: a refusal means that someone holds it. Without O_CREAT a
// missing lock file is not created and counts as not held, and a lock that is obtained ends with
// the close.
bool heldByAnother(const fs::path& folder) {
    int fd = ::open((folder / "save.lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

class SaveFolderInUseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "purrzap-in-use-XXXXXX").string();
        // mkdtemp replaces the X's in place and creates the directory, so it needs a writable
        // string, and the pattern holds the real path only after the call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        save = dir / "save";
        fs::create_directories(save);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    fs::path save;
};

TEST_F(SaveFolderInUseTest, HeadlessASecondCopySaysTheFolderIsInUseAndExitsWith1) {
    // Compared as text afterwards, so even a save with the same values in another layout would
    // show.
    const std::string kept = R"({"saveFormatVersion": 1.0, "money": 40})";
    std::ofstream(save / "save.json") << kept;
    // Both runs get the same arguments, so only the lock can account for their different endings.
    const std::string args = "--headless --start wave:1-1 --frames 30 --save-dir " + save.string() +
                             " --trace " + (dir / "trace.jsonl").string();
    {
        // The lock lasts as long as this block. The run after it finds the same folder free.
        OtherCopy first(save);
        ASSERT_GE(first.fd, 0);
        GameProcess::Outcome second = GameProcess::run(args);
        EXPECT_EQ(second.exitCode, 1) << second.out;
        EXPECT_EQ(second.out, "purrzap: the save folder " + save.string() +
                                  " is in use by another copy of the game\n");
        EXPECT_FALSE(fs::exists(dir / "trace.jsonl"));
        EXPECT_EQ(slurp(save / "save.json"), kept);
    }
    GameProcess::Outcome alone = GameProcess::run(args);
    EXPECT_EQ(alone.exitCode, 0) << alone.out;
    EXPECT_TRUE(fs::exists(dir / "trace.jsonl"));
}

TEST_F(SaveFolderInUseTest, ACopyKilledWhilePlayingLeavesTheFolderFree) {
    std::string saveDir = save.string();
    // Started directly, because the test needs the process id while the game is still running. The
    // huge frame count keeps the game from finishing before it is killed.
    std::vector<std::string> argv{PURRZAP_BINARY, "--headless", "--start",
                                  "wave:1-1",     "--autoplay", "--frames",
                                  "100000000",    "--save-dir", saveDir};
    // posix_spawn wants writable char pointers ending in a null. They point into the strings of
    // argv, so argv must stay alive and unchanged until the spawn.
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t first = -1;
    ASSERT_EQ(posix_spawn(&first, PURRZAP_BINARY, &quiet, nullptr, args.data(), environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    bool held = false;
    // The spawn returns before the game has got as far as locking, so this polls for up to 600
    // times 50 ms, about 30 seconds.
    for (int tries = 0; tries < 600 && !held; ++tries) {
        held = heldByAnother(save);
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // Not a fatal check: the child must still be killed and reaped below, even if it never took
    // the lock.
    EXPECT_TRUE(held);
    // SIGKILL cannot be caught, so no clean-up code of the game runs and only the system can
    // release the lock.
    kill(first, SIGKILL);
    int status = 0;
    // Once the child is reaped its descriptors are closed, so the check for a free folder does not
    // race with its death. Ending by signal also proves that it was still running when killed.
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_FALSE(heldByAnother(save));
    GameProcess::Outcome next =
        GameProcess::run("--headless --start wave:1-1 --frames 10 --save-dir " + saveDir);
    EXPECT_EQ(next.exitCode, 0) << next.out;
}

// Many copies started on one folder at once: each one either plays and saves or says in one
// line that the folder is in use; the save they leave loads whole.
TEST_F(SaveFolderInUseTest, ManyCopiesAtOnceNeverWriteOverEachOther) {
    constexpr int copies = 6;
    std::vector<std::thread> runs;
    // Sized before the threads start: each thread writes only its own element and the vector never
    // grows, so no mutex is needed. The index is captured by value because the loop goes on
    // changing it.
    std::vector<GameProcess::Outcome> outcomes(copies);
    for (int i = 0; i < copies; ++i)
        runs.emplace_back([&, i] {
            outcomes[i] = GameProcess::run(
                "--headless --start wave:1-1 --autoplay --seed 3 --frames 12000 --save-dir " +
                save.string());
        });
    for (std::thread& run : runs)
        run.join();
    int played = 0;
    for (const GameProcess::Outcome& o : outcomes) {
        EXPECT_TRUE(o.exitCode == 0 || o.exitCode == 1) << o.out;
        EXPECT_EQ(o.out.find("cannot rename"), std::string::npos) << o.out;
        if (o.exitCode == 1) {
            EXPECT_EQ(o.out, "purrzap: the save folder " + save.string() +
                                 " is in use by another copy of the game\n");
        }
        played += o.exitCode == 0;
    }
    // At least one, not exactly one: a copy that starts after another has finished finds the
    // folder free and plays too.
    EXPECT_GE(played, 1);
    EXPECT_FALSE(fs::exists(save / "save.json.corrupt"));
    // One more run, alone, reads what the others left. The game's own messages start with
    // "purrzap:", so none may appear.
    GameProcess::Outcome after = GameProcess::run(
        "--headless --start wave:1-1 --frames 2 --report - --save-dir " + save.string());
    EXPECT_EQ(after.exitCode, 0) << after.out;
    EXPECT_EQ(after.out.find("purrzap:"), std::string::npos) << after.out;
}

// The game hands its saves to a writer and plays on; a save made on the run's last frame still
// lands before the game exits.
TEST_F(SaveFolderInUseTest, TheSaveOfTheLastFrameLandsBeforeTheGameExits) {
    // The fixed seed and shared options make both runs play alike, so the frame on which the scout
    // first saves is also the frame on which the second run does.
    const std::string run = "--headless --start wave:1-1 --autoplay --seed 3 --report - ";
    GameProcess::Outcome scout =
        GameProcess::run(run + "--frames 4000 --save-dir " + (dir / "scout").string() +
                         " --trace " + (dir / "trace.jsonl").string());
    ASSERT_EQ(scout.exitCode, 0) << scout.out;
    long saveFrame = -1;
    std::ifstream trace(dir / "trace.jsonl");
    // Stops at the first save event. If there is none, saveFrame stays -1 and the assertion below
    // ends the test.
    for (std::string line; std::getline(trace, line) && saveFrame < 0;) {
        nlohmann::json event = nlohmann::json::parse(line);
        if (event["event"] == "save") saveFrame = event["frame"].get<long>();
    }
    ASSERT_GT(saveFrame, 0);
    // If the scout saved on frame 2500, this run gets --frames 2500, so its only save falls on the
    // last frame and has no later frame to be finished in.
    GameProcess::Outcome last = GameProcess::run(run + "--frames " + std::to_string(saveFrame) +
                                                 " --save-dir " + save.string());
    ASSERT_EQ(last.exitCode, 0) << last.out;
    nlohmann::json report = nlohmann::json::parse(last.out.substr(last.out.find('{')));
    EXPECT_EQ(report["saves"], 1);
    nlohmann::json saved = nlohmann::json::parse(slurp(save / "save.json"));
    EXPECT_EQ(saved["money"], report["state"]["money"]);
    // Above zero, so the match is not just that of two games in which nothing was earned.
    EXPECT_GT(saved["money"].get<int>(), 0);
}

// In the window the second copy plays: every screen says it does not save, and it does not.
TEST_F(SaveFolderInUseTest, InTheWindowASecondCopyShowsItPlaysWithoutSaving) {
    HeadlessDriver driver;
    fs::path folder = driver.saveDir();
    const std::string kept = R"({"saveFormatVersion": 1.0, "money": 40})";
    std::ofstream(folder / "save.json") << kept;
    // Must come before the claim below. The lock is held in this same process, but through a
    // separate opening of the file, so the engine is refused as it would be by a real second copy.
    OtherCopy first(folder);
    ASSERT_GE(first.fd, 0);
    std::string problem;
    ASSERT_EQ(engine::UserDefault::claimStoreDirectory(problem),
              engine::UserDefault::Claim::IN_USE);
    ASSERT_TRUE(driver.startScreen("hub"));
    driver.step(2);
    // The cast gives null both when there is no overlay and when it is of another type.
    auto* notice = dynamic_cast<SavingOffNotice*>(engine::Director::getInstance()->getOverlay());
    ASSERT_NE(notice, nullptr);
    EXPECT_NE(notice->getText().find(folder.string()), std::string::npos) << notice->getText();
    EXPECT_NE(notice->getText().find("without saving"), std::string::npos) << notice->getText();
    // Being refused the folder stops saving, not loading: the money comes from the file.
    EXPECT_EQ(GameState::getInstance()->money, 40);
    if (const char* shot = std::getenv("PURRZAP_SHOT")) driver.screenshot(shot);

    // Differs from the 40 in the file, so a save that got through would change it.
    GameState::getInstance()->money = 900;
    GameState::getInstance()->save();
    // Saves are handed to a writer, so without this wait an unwanted one could land after the
    // comparison.
    engine::UserDefault::finishWrites();
    EXPECT_EQ(slurp(folder / "save.json"), kept);
    // After a while the line gives way to a one-line reminder, which stays over the next screen
    // too.
    driver.step(SavingOffNotice::fullLineFrames);
    driver.screenshot((folder / "later.png").string());
    EXPECT_EQ(notice->getText(), SavingOffNotice::reminder);
    if (const char* shot = std::getenv("PURRZAP_SHOT_LATER")) driver.screenshot(shot);
    engine::Director::getInstance()->replaceScene(
        Screens::sceneWithLayer(Screens::createLayer("shack")));
    driver.step(2);
    EXPECT_NE(engine::Director::getInstance()->getRunningScene(), nullptr);
    // The same object, not a new notice: the director holds the overlay apart from the scene, so
    // replacing the scene leaves it in place.
    EXPECT_EQ(engine::Director::getInstance()->getOverlay(), notice);
}

} // namespace
