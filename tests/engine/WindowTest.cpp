#include "MediaFixtures.h"
#include "support/GameProcess.h"

#include "engine/backend/sdl/Letterbox.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

bool haveCommand(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

using Clock = std::chrono::steady_clock;

// Every wait has an end: a loaded CI machine is slow, but a lost signal must fail, not hang.
constexpr std::chrono::seconds patience{60};

// A child process whose stdout comes back through a pipe (read as it arrives) and whose stderr
// goes to a file; ended, by its id, when the object goes.
class Child {
public:
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv,
          const std::string& errFile)
        : errPath(errFile) {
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
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        out = ends[0];
    }
    ~Child() {
        stop();
        if (out >= 0) close(out);
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool started() const { return pid > 0; }

    // Waits until the output holds `text` `count` times; false when the child closes its output
    // (it died) or the patience runs out first.
    bool waitFor(const std::string& text, int count = 1) {
        Clock::time_point deadline = Clock::now() + patience;
        for (;;) {
            if (occurrences(text) >= count) return true;
            auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0 || !readSome(int(left.count()))) return false;
        }
    }
    // What it has written so far.
    const std::string& output() {
        while (readSome(0)) {
        }
        return text;
    }
    std::string errors() const { return slurp(errPath); }

    // Asks it to end and waits (bounded); the exit code, or -1 when it had to be killed or died
    // of a signal.
    int stop() {
        if (pid <= 0) return -1;
        kill(pid, SIGTERM);
        int status = 0;
        Clock::time_point deadline = Clock::now() + patience;
        while (waitpid(pid, &status, WNOHANG) != pid) {
            if (Clock::now() > deadline) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                pid = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::string slurp(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    int occurrences(const std::string& what) const {
        int found = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + 1))
            ++found;
        return found;
    }
    // Reads what has arrived within `waitMs`; false at the end of the output or when nothing came.
    bool readSome(int waitMs) {
        if (out < 0) return false;
        pollfd p{out, POLLIN, 0};
        int ready = poll(&p, 1, waitMs);
        if (ready < 0 && errno == EINTR) return true;
        if (ready <= 0) return false;
        char buffer[512];
        ssize_t got = read(out, buffer, sizeof buffer);
        if (got <= 0) {
            close(out);
            out = -1;
            return false;
        }
        text.append(buffer, std::size_t(got));
        return true;
    }

    pid_t pid = -1;
    int out = -1;
    std::string text;
    std::string errPath;
};

// Runs an X client to its end (bounded) and returns its output without the final newline.
std::string run(const std::string& display, const std::string& command) {
    std::string full = "DISPLAY=" + display + " timeout " + std::to_string(patience.count()) + " " +
                       command + " 2>/dev/null";
    std::string out = GameProcess::shell(full).out;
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

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// A picture of one X window as the server holds it, from xwd's dump (24-bit visuals, as Xvfb's).
struct WindowPicture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;

    bool operator==(const WindowPicture&) const = default;
    bool magenta(int x, int y) const {
        const uint8_t* p = &rgb[std::size_t(y * width + x) * 3];
        return p[0] > 200 && p[1] < 60 && p[2] > 200;
    }
    // The smallest rectangle holding every magenta pixel (top-left origin); empty when none.
    engine::Rect magentaBox() const {
        int left = width, right = -1, top = height, bottom = -1;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (magenta(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        if (right < 0) return {};
        return engine::Rect(float(left), float(top), float(right - left + 1),
                            float(bottom - top + 1));
    }
};

WindowPicture capture(const std::string& display, const std::string& window) {
    WindowPicture out;
    std::string command = "DISPLAY=" + display + " xwd -silent -id " + window + " 2>/dev/null";
    std::string dump = GameProcess::shell(command).out;
    auto field = [&dump](int i) {
        const auto* b = reinterpret_cast<const unsigned char*>(dump.data()) + i * 4;
        return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    };
    if (dump.size() < 100) return out;
    uint32_t headerSize = field(0), width = field(4), height = field(5), bitsPerPixel = field(11),
             bytesPerLine = field(12), colours = field(19);
    std::size_t start = headerSize + std::size_t(colours) * 12;
    if (bitsPerPixel < 24 || dump.size() < start + std::size_t(bytesPerLine) * height) return out;
    out.width = int(width);
    out.height = int(height);
    out.rgb.resize(std::size_t(width) * height * 3);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            // Least significant byte first: blue, green, red.
            const char* p = dump.data() + start + y * bytesPerLine + x * (bitsPerPixel / 8);
            uint8_t* q = &out.rgb[(std::size_t(y) * width + x) * 3];
            q[0] = uint8_t(p[2]);
            q[1] = uint8_t(p[1]);
            q[2] = uint8_t(p[0]);
        }
    return out;
}

std::string describe(const engine::Rect& r) {
    return std::to_string(int(r.origin.x)) + "," + std::to_string(int(r.origin.y)) + " " +
           std::to_string(int(r.size.width)) + "x" + std::to_string(int(r.size.height));
}

class WindowUnderXvfb : public testing::Test {
protected:
    void SetUp() override {
        if (!haveCommand("Xvfb") || !haveCommand("xdotool"))
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        // Xvfb picks a free display itself and names it only once it takes connections: every
        // test has a server of its own, and nobody talks to one too early. Without -noreset it
        // starts over whenever its last client leaves (the probe's display check is one), and a
        // client connecting meanwhile may be turned away. A server that died before naming its
        // display had no client yet, so starting another is safe.
        for (int attempt = 0; attempt < 3 && display.empty(); ++attempt) {
            xvfb = std::make_unique<Child>(
                std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0",
                                         "1280x720x24", "-nolisten", "tcp"},
                std::vector<std::string>{}, files.path("xvfb.err"));
            if (!xvfb->started()) break;
            if (xvfb->waitFor("\n")) display = ":" + firstLine(xvfb->output());
        }
        if (display.empty()) GTEST_SKIP() << "Xvfb did not start here: " << xvfb->errors();
    }
    void TearDown() override {
        probe.reset();
        xvfb.reset();
    }

    void startProbe(std::vector<std::string> args = {}, bool waitReady = true) {
        startWindow(PURRZAP_WINDOW_PROBE, args, "Purrzap window probe", true, waitReady);
    }
    // The probe says when it has launched and when its world runs; the game says nothing.
    void startWindow(const std::string& program, std::vector<std::string> args,
                     const std::string& title, bool waitLaunched, bool waitReady) {
        args.insert(args.begin(), program);
        probe = std::make_unique<Child>(
            args,
            std::vector<std::string>{"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy",
                                     // Window settings of its own.
                                     "XDG_CONFIG_HOME=" + files.path("config"),
                                     // The X and GL libraries' own
                                     // leaks, not the game's.
                                     "ASAN_OPTIONS=detect_leaks=0"},
            files.path("probe.err"));
        ASSERT_TRUE(probe->started());
        if (waitLaunched) {
            ASSERT_TRUE(probe->waitFor("launched")) << probe->errors() << xvfb->errors();
        }
        if (waitReady) {
            ASSERT_TRUE(probe->waitFor("ready")) << probe->errors() << xvfb->errors();
        }
        // Clicks reach only a window that is on screen, and only the last one opened.
        window =
            firstLine(run(display, "xdotool search --sync --onlyvisible --name '^" + title + "$'"));
        ASSERT_FALSE(window.empty()) << probe->errors() << xvfb->errors();
    }
    // Waits (bounded) until the window is `w` by `h` and the design area fills its letterbox in
    // it: the whole game on screen, none of it cut off.
    void expectWholePicture(int w, int h) {
        engine::Rect want =
            engine::Letterbox::fit(engine::Size(float(w), float(h)), engine::Size(320, 180))
                .picture();
        engine::Rect seen;
        WindowPicture picture;
        Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
        do {
            picture = capture(display, window);
            seen = picture.magentaBox();
            if (picture.width == w && picture.height == h && seen.equals(want)) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < deadline);
        ADD_FAILURE() << "window " << picture.width << "x" << picture.height << ", drawn "
                      << describe(seen) << ", wanted " << w << "x" << h << " drawn "
                      << describe(want) << "\n"
                      << probe->errors();
    }
    void key(const std::string& name) {
        run(display, "xdotool key --window " + window + " " + name);
    }
    // One client, so the server moves the pointer before it presses the button.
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
        ASSERT_TRUE(probe->waitFor("ended", n)) << "click " << n << "\n" << probe->output();
    }
    std::string out = probe->output();
    auto began = touches(out, "began");
    auto ended = touches(out, "ended");
    ASSERT_EQ(began.size(), std::size(cases)) << out;
    ASSERT_EQ(ended.size(), std::size(cases)) << out;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(testing::Message() << "click at " << cases[i].x << "," << cases[i].y);
        EXPECT_NEAR(began[i].first, cases[i].designX, 0.5f);
        EXPECT_NEAR(began[i].second, cases[i].designY, 0.5f);
    }
    // Opening the window hides and shows it once on the way; the game must not hear of that.
    EXPECT_EQ(out.find("background"), std::string::npos) << out;
    EXPECT_EQ(probe->stop(), 0);
    EXPECT_EQ(probe->errors(), "");
}

TEST_F(WindowUnderXvfb, MinimisingGoesToTheBackgroundAndBack) {
    startProbe();
    // There is no window manager here to iconify it; unmapping is what one does to the window.
    run(display, "xdotool windowunmap --sync " + window);
    ASSERT_TRUE(probe->waitFor("background")) << probe->output();
    run(display, "xdotool windowmap --sync " + window);
    click(500, 350);
    ASSERT_TRUE(probe->waitFor("foreground")) << probe->output();
    ASSERT_TRUE(probe->waitFor("began")) << probe->output();
    // Back in the foreground before the touch arrives, and exactly once each way.
    std::string out = probe->output();
    EXPECT_LT(out.find("ready"), out.find("background")) << out;
    EXPECT_LT(out.find("foreground"), out.find("began")) << out;
    EXPECT_EQ(out.find("background"), out.rfind("background")) << out;
    EXPECT_EQ(out.find("foreground"), out.rfind("foreground")) << out;
}

TEST_F(WindowUnderXvfb, VideoPlaysToItsEndThenTheGameHearsOfIt) {
    if (!MediaFixtures::haveFfmpeg()) GTEST_SKIP() << "no ffmpeg command to make fixtures";
    ASSERT_FALSE(files.video("short.mp4", 0.5, 64, 36).empty());
    // The world is held while the video plays, so "ready" comes after it.
    startProbe({files.dir(), "short"});
    ASSERT_TRUE(probe->waitFor("over")) << probe->errors();
    click(500, 350);
    ASSERT_TRUE(probe->waitFor("began")) << probe->output();
    std::string out = probe->output();
    EXPECT_LT(out.find("over"), out.find("began"));
    EXPECT_EQ(out.find("over"), out.rfind("over"));
    EXPECT_EQ(probe->stop(), 0);
    EXPECT_EQ(probe->errors(), "");
}

TEST_F(WindowUnderXvfb, AClickSkipsTheVideo) {
    if (!MediaFixtures::haveFfmpeg()) GTEST_SKIP() << "no ffmpeg command to make fixtures";
    // Far longer than any wait here, so an "over" can only come from the click.
    ASSERT_FALSE(files.video("long.mp4", 600, 64, 36, 1, false).empty());
    // The video holds the world from launch, so no step runs: wait for the launch and the window.
    startProbe({files.dir(), "long"}, false);
    click(500, 350);
    ASSERT_TRUE(probe->waitFor("over")) << probe->errors();
    // The world runs again, and the skipping click was the video's, not the game's.
    ASSERT_TRUE(probe->waitFor("ready")) << probe->errors();
    EXPECT_EQ(probe->output().find("began"), std::string::npos) << probe->output();
}

TEST_F(WindowUnderXvfb, ABrokenVideoEndsAtOnceWithOneLine) {
    files.garbage("broken.mp4");
    startProbe({files.dir(), "broken"});
    ASSERT_TRUE(probe->waitFor("over")) << probe->errors();
    EXPECT_EQ(probe->stop(), 0);
    std::string said = probe->errors();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("broken.mp4"), std::string::npos) << said;
}

// No window manager here to act on a fullscreen request: the window must still end up as large
// as the screen (1280x720) with the game drawn whole in it, and back again.
TEST_F(WindowUnderXvfb, FullscreenTwiceShowsTheWholeGameWithoutAWindowManager) {
    if (!haveCommand("xwd")) GTEST_SKIP() << "xwd is not installed";
    startProbe();
    expectWholePicture(1000, 700);
    key("F11");
    expectWholePicture(1280, 720);
    key("F11");
    expectWholePicture(1000, 700);
}

TEST_F(WindowUnderXvfb, StartingFullscreenShowsTheWholeGameWithoutAWindowManager) {
    if (!haveCommand("xwd")) GTEST_SKIP() << "xwd is not installed";
    startProbe({"--fullscreen"});
    expectWholePicture(1280, 720);
}

// The real game in a wave: the back key and a lost focus both hold the world, which moves again
// after. While held, two pictures of the window 0.8 s apart are the same; running, they differ
// (the street scrolls a point a frame).
TEST_F(WindowUnderXvfb, BackKeyAndLostFocusHoldTheWaveUntilThePlayerComesBack) {
    if (!haveCommand("xwd")) GTEST_SKIP() << "xwd is not installed";
    startWindow(PURRZAP_BINARY,
                {"--start", "wave:1-1", "--seed", "1", "--save-dir", files.dir(), "--frame-size",
                 "960x540"},
                "Purrzap", false, false);
    // Each waits (bounded) for what it expects, so a loaded machine is only slower: the start
    // banner's animation may still run in the first pause, and a draw may lag a key.
    auto settlesTo = [this](bool same, int gapMs) {
        Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        do {
            WindowPicture before = capture(display, window);
            std::this_thread::sleep_for(std::chrono::milliseconds(gapMs));
            WindowPicture after = capture(display, window);
            if (before.width > 0 && (before == after) == same) return true;
        } while (Clock::now() < deadline);
        return false;
    };
    auto moving = [&] { return settlesTo(false, 300); };
    auto still = [&] { return settlesTo(true, 800); };
    ASSERT_TRUE(moving()) << probe->errors();

    key("Escape");
    EXPECT_TRUE(still()) << probe->errors();
    key("Escape");
    EXPECT_TRUE(moving()) << probe->errors();

    std::string root = run(display, "xwininfo -root | awk '/Window id/ {print $4}'");
    run(display, "xdotool windowfocus --sync " + window);
    run(display, "xdotool windowfocus " + root);
    EXPECT_TRUE(still()) << probe->errors();
    click(480, 270);
    EXPECT_TRUE(moving()) << probe->errors();
    probe->stop();
}

// The game's window opens where it was left, as big, and fullscreen if it was; a size asked for
// on the command line holds for its run only; a broken settings file is one line and no harm.
TEST_F(WindowUnderXvfb, TheWindowOpensAsItWasLeft) {
    std::string folder = files.path("config/purrzap");
    std::string settings = folder + "/window.json";
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    std::ofstream(settings) << R"({"x": 40, "y": 30, "width": 800, "height": 450})";
    auto open = [&](std::vector<std::string> options) {
        std::vector<std::string> args = {"--start", "options", "--save-dir", files.dir()};
        args.insert(args.end(), options.begin(), options.end());
        startWindow(PURRZAP_BINARY, args, "Purrzap", false, false);
    };
    // Waits (bounded) for the window to stand at x,y with that size; what it is, if not.
    auto standsAt = [&](const std::string& want) {
        std::string seen;
        Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
        do {
            std::istringstream shell(run(display, "xdotool getwindowgeometry --shell " + window));
            std::map<std::string, std::string> field;
            for (std::string line; std::getline(shell, line);)
                field[line.substr(0, line.find('='))] = line.substr(line.find('=') + 1);
            seen = field["X"] + "," + field["Y"] + " " + field["WIDTH"] + "x" + field["HEIGHT"];
            if (seen == want) return seen;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        } while (Clock::now() < deadline);
        return seen;
    };
    auto kept = [&] { return nlohmann::json::parse(std::ifstream(settings), nullptr, false); };
    auto close = [&] {
        // The game reads the window's last move before it is asked to end.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_EQ(probe->stop(), 0) << probe->errors();
    };

    open({});
    EXPECT_EQ(standsAt("40,30 800x450"), "40,30 800x450") << probe->errors();
    run(display,
        "xdotool windowsize --sync " + window + " 960 540 windowmove --sync " + window + " 100 60");
    ASSERT_EQ(standsAt("100,60 960x540"), "100,60 960x540");
    close();
    EXPECT_EQ(kept(),
              nlohmann::json::parse(
                  R"({"x": 100, "y": 60, "width": 960, "height": 540, "fullscreen": false})"));

    // Asked for on the command line, a size is for that run; going fullscreen in it is kept.
    open({"--frame-size", "640x360"});
    EXPECT_EQ(standsAt("100,60 640x360"), "100,60 640x360");
    key("F11");
    EXPECT_EQ(standsAt("0,0 1280x720"), "0,0 1280x720");
    close();
    EXPECT_EQ(kept(),
              nlohmann::json::parse(
                  R"({"x": 100, "y": 60, "width": 960, "height": 540, "fullscreen": true})"));

    // Fullscreen as left, and back to the window it was.
    open({});
    EXPECT_EQ(standsAt("0,0 1280x720"), "0,0 1280x720");
    key("F11");
    EXPECT_EQ(standsAt("100,60 960x540"), "100,60 960x540");
    close();
    EXPECT_EQ(kept()["fullscreen"], false);

    std::ofstream(settings, std::ios::trunc) << "{\"x\": 100, \"y\"";
    open({});
    EXPECT_EQ(standsAt("0,0 1280x720"), "0,0 1280x720");
    close();
    std::string said = probe->errors();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(settings), std::string::npos) << said;
    EXPECT_TRUE(kept().is_object());
}

// Runs played in the window and recorded replay to the same trace, headless and in the window: the
// recording carries the seed (none was given), the window's size the layout came from, and that the
// world waited for each video there. In a wave: clicks, a drag and the back key twice. From the
// title: the splash video holds the world, then a click on Career; and the bot's own touches
// through the menus and the first wave's opening video. Each run is stopped by the test, not by a
// frame count, so it ends wherever a loaded machine has got to; the recording says where.
TEST_F(WindowUnderXvfb, RunsRecordedInTheWindowReplayToTheSameTraceHeadlessAndInTheWindow) {
    auto slurp = [](const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    auto pause = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    // Waits (bounded) until the window's trace holds `text`.
    auto traceHolds = [&](const std::string& path, const std::string& text) {
        Clock::time_point deadline = Clock::now() + patience;
        while (slurp(path).find(text) == std::string::npos) {
            if (Clock::now() > deadline) return false;
            pause(200);
        }
        return true;
    };
    struct Case {
        const char* start;
        std::vector<std::string> options;
        std::function<void(const std::string& trace)> play;
        // What the recording and the trace must hold for the run to be worth comparing.
        std::vector<std::string> recorded, traced;
    };
    const Case cases[] = {
        {"wave:1-1",
         {},
         [&](const std::string& trace) {
             // Clicks before the world runs would not shoot: a loaded machine can be slow to start.
             ASSERT_TRUE(traceHolds(trace, "announcer_go"));
             for (int i = 0; i < 6; ++i) {
                 click(600 + 50 * i, 250 + 40 * i);
                 pause(250);
             }
             run(display, "xdotool mousemove --window " + window +
                              " 700 300 mousedown 1 mousemove --window " + window +
                              " 760 420 mouseup 1");
             key("Escape");
             pause(300);
             key("Escape");
             click(900, 400);
             pause(300);
         },
         {"\"phase\":\"moved\"", "\"host\":\"back\""},
         {"gun_pistol_fire"}},
        {"title",
         {},
         [&](const std::string& trace) {
             ASSERT_TRUE(traceHolds(trace, "music_titlescreen"));
             click(880, 350);
             pause(1000);
         },
         {"\"phase\":\"began\""},
         {"\"event\":\"video\"", "\"screen\":\"MainMenu\""}},
        // The bot in the window, through the menus and the first wave's opening video.
        {"title",
         {"--autoplay"},
         [&](const std::string& trace) {
             ASSERT_TRUE(traceHolds(trace, "Zone1Wave1Scene"));
             pause(500);
         },
         {"\"phase\":\"began\""},
         {"\"file\":\"cutscene_1\""}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        std::string dir = files.dir() + "/run" + std::to_string(++n);
        std::string recording = dir + "/window.jsonl";
        ASSERT_TRUE(std::filesystem::create_directories(dir));
        std::vector<std::string> args = {
            "--start",  c.start, "--save-dir", dir,       "--frame-size", "1000x700",
            "--frames", "20000", "--record",   recording, "--trace",      dir + "/window.trace"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        startWindow(PURRZAP_BINARY, args, "Purrzap", false, false);
        c.play(dir + "/window.trace");
        ASSERT_EQ(probe->stop(), 0) << probe->errors();

        std::string kept = slurp(recording);
        EXPECT_NE(kept.find("\"width\":1000.0,\"height\":700.0"), std::string::npos) << kept;
        EXPECT_NE(kept.find("\"videoFrames\":0"), std::string::npos) << kept;
        for (const std::string& text : c.recorded)
            EXPECT_NE(kept.find(text), std::string::npos) << text << " in\n" << kept;
        std::string replay = std::string(PURRZAP_BINARY) + " --headless --replay " + recording +
                             " --trace " + dir + "/replay.trace 2>&1";
        ASSERT_EQ(std::system(replay.c_str()), 0);
        std::string windowTrace = slurp(dir + "/window.trace");
        for (const std::string& text : c.traced)
            EXPECT_NE(windowTrace.find(text), std::string::npos) << text << " in\n" << windowTrace;
        EXPECT_EQ(windowTrace, slurp(dir + "/replay.trace"));

        // Watched in the window, the replay ends by itself at the recorded frame, whatever the
        // mouse does meanwhile.
        std::string watch = "DISPLAY=" + display + " SDL_AUDIODRIVER=dummy " +
                            "XDG_CONFIG_HOME=" + files.path("config") + " " +
                            "ASAN_OPTIONS=detect_leaks=0 timeout " +
                            std::to_string(patience.count()) + " " + PURRZAP_BINARY +
                            " --scale 2 --replay " + recording + " --trace " + dir +
                            "/watched.trace 2>&1";
        std::thread stray([&] {
            run(display, "xdotool search --sync --onlyvisible --name '^Purrzap$' mousemove "
                         "--window %1 400 180 click 1 key --window %1 Escape");
        });
        EXPECT_EQ(std::system(watch.c_str()), 0);
        stray.join();
        EXPECT_EQ(windowTrace, slurp(dir + "/watched.trace"));
    }
}

// A headless run has no window to keep: it neither reads the window's settings (a broken file
// says nothing) nor writes them.
TEST(WindowSettingsTest, HeadlessRunsNeitherReadNorWriteThem) {
    MediaFixtures files;
    std::string folder = files.path("config/purrzap");
    ASSERT_TRUE(std::filesystem::create_directories(folder));
    std::string command = "XDG_CONFIG_HOME=" + files.path("config") + " " + PURRZAP_BINARY +
                          " --headless --frames 2 --save-dir " + files.dir() + " 2>" +
                          files.path("err");
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_FALSE(std::filesystem::exists(folder + "/window.json"));
    std::ofstream(folder + "/window.json") << "not json";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream err(files.path("err"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), "");
}

} // namespace
