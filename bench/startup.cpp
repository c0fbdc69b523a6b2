// Start-up cost: from process start to the first presented frame, and the peak memory of that
// run, headless and in a window. Each run is the real game binary started with `--frames 1`, so
// it ends right after its first frame; `PURRZAP_BINARY` overrides where it is looked for.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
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

// `ok` stays false unless the child was started, waited for and exited with 0.
struct RunResult {
    bool ok = false;
    double seconds = 0;
    long peakKilobytes = 0;
};

RunResult runOnce(const std::string& binary, const std::vector<std::string>& extraArgs) {
    std::vector<std::string> argv{binary, "--frames", "1"};
    argv.insert(argv.end(), extraArgs.begin(), extraArgs.end());
    std::vector<char*> args;
    for (std::string& a : argv)
        args.push_back(a.data());
    // The pointers lead into the strings of `argv`, which must stay unchanged until the spawn; the
    // null ends the list.
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's output is dropped so it can't mix with the benchmark's report.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    RunResult result;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    int rc = posix_spawn(&pid, binary.c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return result;
    int status = 0;
    rusage usage{};
    // wait4 gives the usage of this one child, so an earlier, larger run can't raise its peak. The
    // clock is read after it returns, so the time includes the child's exit.
    if (wait4(pid, &status, 0, &usage) != pid) return result;
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakKilobytes = usage.ru_maxrss;
    // A child ended by a signal fails WIFEXITED and counts as a failed run.
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

void measure(benchmark::State& state, const std::vector<std::string>& extraArgs) {
    std::string binary = gameBinary();
    if (binary.empty()) {
        state.SkipWithError("the purrzap binary was not found (set PURRZAP_BINARY)");
        return;
    }
    long peak = 0;
    for (auto _ : state) {
        RunResult run = runOnce(binary, extraArgs);
        if (!run.ok) {
            state.SkipWithError("the game did not start and end cleanly");
            return;
        }
        // The benchmarks use manual time, so this figure is what gets reported, not the length of
        // the loop body.
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["peak_MiB"] = double(peak) / 1024.0;
}

void Headless(benchmark::State& state) {
    measure(state, {"--headless"});
}

void Window(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        state.SkipWithError("no display (run under Xvfb for the window figure)");
        return;
    }
    // The final 0 keeps a driver the caller has already chosen. The child sees the setting because
    // runOnce passes `environ` on.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    measure(state, {});
}

} // namespace

BENCHMARK(Headless)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(Window)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
