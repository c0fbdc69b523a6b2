#include "MediaFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

bool haveCommand(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A child process with its output in files; ended (by its id) when it goes.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
          const std::string& out, const std::string& err) {
        std::vector<std::string> env(extraEnv);
        for (char** e = environ; *e != nullptr; ++e)
            env.emplace_back(*e);
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { stop(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid > 0; }
    // Asks politely and waits; returns the exit status, or -1.
    int stop() {
        if (pid <= 0) return -1;
        kill(pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
        return -1;
    }

private:
    pid_t pid = -1;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Waits (for a generous while: a loaded CI machine is slow) until `path` holds `text`.
bool waitFor(const std::string& path, const std::string& text, int count = 1, int tries = 400) {
    for (int i = 0; i < tries; ++i) {
        std::string got = slurp(path);
        int found = 0;
        for (std::size_t at = got.find(text); at != std::string::npos; at = got.find(text, at + 1))
            ++found;
        if (found >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

std::string run(const std::string& display, const std::string& command) {
    std::string full = "DISPLAY=" + display + " " + command + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(full.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe) != nullptr)
            out += buffer;
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

std::vector<std::pair<float, float>> touches(const std::string& output, const std::string& kind) {
    std::vector<std::pair<float, float>> found;
    std::istringstream lines(output);
    std::string word;
    float x = 0;
    float y = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        if (fields >> word >> x >> y && word == kind) found.emplace_back(x, y);
    }
    return found;
}

class WindowUnderXvfb : public testing::Test {
protected:
    void SetUp() override {
        if (!haveCommand("Xvfb") || !haveCommand("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        // A fresh display for every test, so no test ever talks to the previous one's server.
        static int used = 0;
        int number = 60 + int(getpid() % 300) + 7 * used++;
        while (std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            ++number;
        display = ":" + std::to_string(number);
        xvfb = std::make_unique<Child>(std::vector<std::string>{"Xvfb", display, "-screen", "0",
                                                                "1280x720x24", "-nolisten", "tcp"},
                                       std::vector<std::string>{}, files.path("xvfb.out"),
                                       files.path("xvfb.err"));
        ASSERT_TRUE(xvfb->started());
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        for (int i = 0; i < 200 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!std::filesystem::exists(socket)) GTEST_SKIP() << "Xvfb did not start here";
        // The socket appears before the server answers; wait until it does.
        for (int i = 0; i < 100 && run(display, "xdotool getmouselocation").empty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    void TearDown() override {
        probe.reset();
        xvfb.reset();
    }

    void startProbe(std::vector<std::string> args = {}, bool waitReady = true) {
        args.insert(args.begin(), PURRZAP_WINDOW_PROBE);
        probe = std::make_unique<Child>(args,
                                        std::vector<std::string>{"DISPLAY=" + display,
                                                                 "SDL_AUDIODRIVER=dummy",
                                                                 // The X and GL libraries' own
                                                                 // leaks, not the game's.
                                                                 "ASAN_OPTIONS=detect_leaks=0"},
                                        files.path("probe.out"), files.path("probe.err"));
        ASSERT_TRUE(probe->started());
        if (waitReady) {
            ASSERT_TRUE(waitFor(files.path("probe.out"), "ready"))
                << slurp(files.path("probe.err"));
        }
        window = run(display, "xdotool search --sync --name 'Purrzap window probe'");
        ASSERT_FALSE(window.empty());
    }
    void click(int x, int y) {
        run(display, "xdotool mousemove --window " + window + " " + std::to_string(x) + " " +
                         std::to_string(y) + " click 1");
    }

    MediaFixtures files;
    std::string display;
    std::string window;
    std::unique_ptr<Child> xvfb;
    std::unique_ptr<Child> probe;
};

TEST_F(WindowUnderXvfb, ClicksLandAtDesignCoordinatesThroughTheLetterbox) {
    startProbe();
    // The 1000x700 window shows the 320x180 design at 3x from (20, 80), black borders around.
    struct Case {
        int x, y;
        float designX, designY;
    };
    const Case cases[] = {
        {500, 350, 160.0f, 90.0f},
        {140, 170, 40.0f, 150.0f},
        {977, 617, 319.0f, 1.0f},
        {5, 20, -5.0f, 200.0f}, // on the border: still mapped, beyond the edge
    };
    int n = 0;
    for (const Case& c : cases) {
        click(c.x, c.y);
        ++n;
        ASSERT_TRUE(waitFor(files.path("probe.out"), "ended", n)) << "click " << n;
    }
    std::string out = slurp(files.path("probe.out"));
    auto began = touches(out, "began");
    auto ended = touches(out, "ended");
    ASSERT_EQ(began.size(), std::size(cases)) << out;
    ASSERT_EQ(ended.size(), std::size(cases)) << out;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "click at " << cases[i].x << "," << cases[i].y);
        EXPECT_NEAR(began[i].first, cases[i].designX, 0.5f);
        EXPECT_NEAR(began[i].second, cases[i].designY, 0.5f);
    }
    EXPECT_EQ(probe->stop(), 0);
    EXPECT_EQ(slurp(files.path("probe.err")), "");
}

TEST_F(WindowUnderXvfb, MinimisingGoesToTheBackgroundAndBack) {
    startProbe();
    run(display, "xdotool windowminimize --sync " + window);
    ASSERT_TRUE(waitFor(files.path("probe.out"), "background")) << slurp(files.path("probe.out"));
    run(display, "xdotool windowmap --sync " + window);
    click(500, 350);
    ASSERT_TRUE(waitFor(files.path("probe.out"), "foreground")) << slurp(files.path("probe.out"));
    ASSERT_TRUE(waitFor(files.path("probe.out"), "began"));
    // Back in the foreground before the touch arrives, and exactly once each way.
    std::string out = slurp(files.path("probe.out"));
    EXPECT_LT(out.find("foreground"), out.find("began"));
    EXPECT_EQ(out.find("background"), out.rfind("background"));
    EXPECT_EQ(out.find("foreground"), out.rfind("foreground"));
}

TEST_F(WindowUnderXvfb, VideoPlaysToItsEndThenTheGameHearsOfIt) {
    if (!MediaFixtures::haveFfmpeg()) GTEST_SKIP() << "no ffmpeg command to make fixtures";
    ASSERT_FALSE(files.video("short.mp4", 0.5, 64, 36).empty());
    startProbe({files.dir(), "short"});
    ASSERT_TRUE(waitFor(files.path("probe.out"), "over")) << slurp(files.path("probe.err"));
    // The world was held while the video played and runs again afterwards.
    click(500, 350);
    ASSERT_TRUE(waitFor(files.path("probe.out"), "began"));
    std::string out = slurp(files.path("probe.out"));
    EXPECT_LT(out.find("over"), out.find("began"));
    EXPECT_EQ(out.find("over"), out.rfind("over"));
    EXPECT_EQ(probe->stop(), 0);
    EXPECT_EQ(slurp(files.path("probe.err")), "");
}

TEST_F(WindowUnderXvfb, AClickSkipsTheVideo) {
    if (!MediaFixtures::haveFfmpeg()) GTEST_SKIP() << "no ffmpeg command to make fixtures";
    ASSERT_FALSE(files.video("long.mp4", 30, 64, 36).empty());
    // The video holds the world from launch, so no step has run yet: wait for the window only.
    startProbe({files.dir(), "long"}, false);
    // A click before the window is on screen goes nowhere, so click until the video answers.
    bool over = false;
    for (int i = 0; i < 20 && !over; ++i) {
        click(500, 350);
        over = waitFor(files.path("probe.out"), "over", 1, 20);
    }
    ASSERT_TRUE(over) << slurp(files.path("probe.err"));
    // The skipping click is the video's, not the game's.
    EXPECT_EQ(slurp(files.path("probe.out")).find("began"), std::string::npos);
}

TEST_F(WindowUnderXvfb, ABrokenVideoEndsAtOnceWithOneLine) {
    files.garbage("broken.mp4");
    startProbe({files.dir(), "broken"});
    ASSERT_TRUE(waitFor(files.path("probe.out"), "over")) << slurp(files.path("probe.err"));
    EXPECT_EQ(probe->stop(), 0);
    std::string said = slurp(files.path("probe.err"));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("broken.mp4"), std::string::npos) << said;
}

} // namespace
