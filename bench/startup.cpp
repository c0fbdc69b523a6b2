// Start-up cost and the peak memory of that run: headless, from process start to the end of a run
// of one frame, against a plain program on the same SDL libraries; in a window, from process start
// to the first picture shown (of the hub: the title shows its splash video first), as the game's
// report says it. Each run is the real game binary started with `--frames 1`;
// `PURRZAP_BINARY` overrides where it is looked for.
#include "RatioReporter.h"

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The override is returned as given, without checking that it exists. An empty result means no
// candidate was found.
std::string gameBinary() {
    if (const char* given = std::getenv("PURRZAP_BINARY")) return given;
    std::error_code ec;
    // Candidates are tried relative to this benchmark's own executable, not the working directory.
    // If the link can't be read, `self` is empty and they fall back to the working directory.
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    for (const char* candidate : {"../src/purrzap", "../purrzap", "purrzap"}) {
        std::filesystem::path p = self.parent_path() / candidate;
        if (std::filesystem::exists(p, ec)) return p.string();
    }
    return "";
}

struct RunResult {
    bool ok = false;
    std::chrono::steady_clock::time_point started;
    double seconds = 0;
    long peakKilobytes = 0;
};

RunResult runOnce(const std::string& binary, std::vector<std::string> argv) {
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    RunResult result;
    auto start = std::chrono::steady_clock::now();
    result.started = start;
    pid_t pid = -1;
    int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return result;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakKilobytes = usage.ru_maxrss;
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

// How long a run took to what is measured of it; negative when that cannot be known.
using Measured = std::function<double(const RunResult& run)>;

void measureProgram(benchmark::State& state, const std::string& binary,
                    const std::vector<std::string>& argv, const Measured& measured) {
    long peak = 0;
    for (auto _ : state) {
        RunResult run = runOnce(binary, argv);
        double seconds = run.ok ? measured(run) : -1;
        if (seconds < 0) {
            state.SkipWithError("the game did not start and end cleanly");
            return;
        }
        state.SetIterationTime(seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_MiB"] = double(peak) / 1024.0;
}

double wholeRun(const RunResult& run) {
    return run.seconds;
}

void measure(benchmark::State& state, const std::vector<std::string>& extraArgs,
             const Measured& measured = wholeRun) {
    std::string binary = gameBinary();
    if (binary.empty()) {
        state.SkipWithError("the purrzap binary was not found (set PURRZAP_BINARY)");
        return;
    }
    // A save folder of its own, so the player's is never touched.
    char dir[] = "/tmp/purrzap-startup-XXXXXX";
    if (mkdtemp(dir) == nullptr) {
        state.SkipWithError("no folder for the runs' saves");
        return;
    }
    std::vector<std::string> argv{binary, "--frames", "1", "--save-dir", dir};
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    measureProgram(state, binary, argv, [&](const RunResult& run) {
        // Every run from a fresh save, as the first start is.
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(dir) / "save.json", ec);
        return measured(run);
    });
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void Headless(benchmark::State& state) {
    measure(state, {"--headless"});
}

void PlainSdlProgram(benchmark::State& state) {
    measureProgram(state, PURRZAP_SDL_START, {PURRZAP_SDL_START}, wholeRun);
}

void Window(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display (run under Xvfb for the window figure)");
        return;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::string report = (std::filesystem::temp_directory_path() /
                          ("purrzap-startup-" + std::to_string(getpid()) + ".json"))
                             .string();
    measure(state, {"--start", "hub", "--report", report}, [&report](const RunResult& run) {
        std::ifstream in(report);
        nlohmann::json written = nlohmann::json::parse(in, nullptr, false);
        if (!written.is_object() || !written.contains("window")) return -1.0;
        auto shown = std::chrono::steady_clock::time_point(
            std::chrono::nanoseconds(written["window"]["firstPictureClockNs"].get<uint64_t>()));
        return std::chrono::duration<double>(shown - run.started).count();
    });
    std::remove(report.c_str());
}

} // namespace

BENCHMARK(PlainSdlProgram)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter({{"headless start / plain SDL program", "Headless", "PlainSdlProgram"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
