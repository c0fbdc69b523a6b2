// What a save costs the frame that makes it: GameState::save() with the whole career's keys, into
// a save folder on the disk the benchmark runs from (not a memory-backed one, so the sync is
// real). Between saves the store is given time to finish, as it has in play, where saves come
// seconds apart; that wait is not timed.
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
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() -
                                                               start)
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

} // namespace

BENCHMARK(saveOnTheMainThread)->Unit(benchmark::kMicrosecond)->Iterations(200);

BENCHMARK_MAIN();
