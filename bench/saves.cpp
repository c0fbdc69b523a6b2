// What a save costs the frame that makes it: GameState::save() with the whole career's keys, into
// a save folder on the disk the benchmark runs from (not a memory-backed one, so the sync is
// real). Between saves the store is given time to finish, as it has in play, where saves come
// seconds apart; that wait is not timed. Then what a save of many keys costs a recording: its
// first line made from the store at the start of a run, and read again by a replay.
#include "harness/Recording.h"
#include "harness/RunRecorder.h"
#include "state/GameState.h"

#include "engine/UserDefault.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct SaveFolder {
    fs::path path;
    SaveFolder() {
        std::string pattern = (fs::current_path() / "purrzap-bench-saves-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) path = pattern;
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setStoreDirectory(path.string());
        GameState::destroyInstance();
    }
    ~SaveFolder() {
        GameState::destroyInstance();
        engine::UserDefault::destroyInstance();
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

void saveOnTheMainThread(benchmark::State& state) {
    SaveFolder folder;
    GameState* game = GameState::getInstance();
    game->save();
    engine::UserDefault::getInstance()->finishWrites();
    std::vector<double> us;
    us.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        ++game->money;
        auto start = std::chrono::steady_clock::now();
        game->save();
        us.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
        state.PauseTiming();
        engine::UserDefault::getInstance()->finishWrites();
        state.ResumeTiming();
    }
    std::sort(us.begin(), us.end());
    auto at = [&us](double share) {
        return us[std::min(us.size() - 1, static_cast<std::size_t>(share * us.size()))];
    };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["max_us"] = us.back();
}

// A store of `keys` keys, as a save a later version wrote would load.
void fillStore(int keys) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    for (int k = 0; k < keys; ++k)
        store->setIntegerForKey("later" + std::to_string(k), k % 5);
}

void recordingHeaderFromTheStore(benchmark::State& state) {
    SaveFolder folder;
    fillStore(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(RunRecorder::saveFromStore());
}

void recordingHeaderRead(benchmark::State& state) {
    SaveFolder folder;
    fillStore(static_cast<int>(state.range(0)));
    Recording recording;
    recording.build = Recording::thisBuild();
    recording.start = "title";
    recording.frameSize = engine::Size(1920, 1080);
    recording.save = RunRecorder::saveFromStore();
    std::string text = recording.toText();
    for (auto _ : state) {
        Recording back;
        std::string error;
        if (!Recording::parse(text, "bench", back, error)) state.SkipWithError(error.c_str());
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}

} // namespace

BENCHMARK(saveOnTheMainThread)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(recordingHeaderFromTheStore)->Arg(80000)->Unit(benchmark::kMillisecond);
BENCHMARK(recordingHeaderRead)->Arg(40000)->Arg(200000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
