// Cost of one frame at the busiest moment of zone 4 wave 3 with the bot playing: the world step
// alone, and the step plus drawing into the design-size software target. A scouting run first
// finds the frame with the most cats on the street; the measured run plays up to it (drawing each
// frame when draws are timed, so every texture shown by then is made) and then times the frames
// around it.
#include "framework/GameArea.h"
#include "harness/AutoPlayer.h"
#include "level/LevelSceneFactory.h"
#include "player/PlayableBase.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "engine/backend/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

constexpr int zone = 3;
constexpr int wave = 2;
constexpr long scoutFrames = 6000;
constexpr double frameBudgetSeconds = 1.0 / 60;

struct Wave {
    std::unique_ptr<engine::HeadlessPlatform> platform;
    AutoPlayer bot;

    Wave() {
        platform = std::make_unique<engine::HeadlessPlatform>(engine::Size(1920, 1080));
        char dir[] = "/tmp/purrzap-bench-XXXXXX";
        if (mkdtemp(dir) != nullptr) engine::UserDefault::setStoreDirectory(dir);
        engine::FileUtils::getInstance()->setSearchPaths({PURRZAP_ASSET_DIR});
        engine::Director* director = engine::Director::getInstance();
        director->setView(engine::View::createWithFrameSize("Purrzap", {1920, 1080}));
        director->getView()->setDesignResolutionSize(320, 180, engine::ResolutionPolicy::SHOW_ALL);
        // The bot keeps going to the wave's end, as a player who holds on would.
        PlayableBase::invincible = true;
        GameState::getInstance()->currentZone = zone;
        GameState::getInstance()->currentWave = wave;
        srand48(1);
        director->runWithScene(LevelSceneFactory::getLevelScene(zone, wave));
    }
    ~Wave() { engine::Director::destroyInstance(); }

    void frame() {
        bot.beforeFrame();
        platform->step();
    }
};

// The frame on which the most cats are on the street.
long busiestFrame() {
    static long busiest = [] {
        Wave scout;
        long best = 0;
        std::size_t most = 0;
        for (long f = 1; f <= scoutFrames; ++f) {
            scout.frame();
            std::size_t cats = GameArea::enemiesInPlay().size();
            if (cats > most) {
                most = cats;
                best = f;
            }
        }
        return best;
    }();
    return busiest;
}

void measure(benchmark::State& state, bool draw) {
    long peak = busiestFrame();
    Wave run;
    for (long f = 1; f < peak - 30; ++f) {
        run.frame();
        // Texture upload belongs to the first frame that shows a sheet, not to the timed ones.
        if (draw) run.platform->draw();
    }
    std::size_t cats = 0;
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        run.frame();
        if (draw) run.platform->draw();
        cats = GameArea::enemiesInPlay().size();
    }
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    state.counters["cats"] = static_cast<double>(cats);
    state.counters["peakFrame"] = static_cast<double>(peak);
    // The percentage of the 16.7 ms frame that one frame takes: a plain number, not a time.
    double perFrame = spent.count() / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["budget%"] = 100.0 * perFrame / frameBudgetSeconds;
}

void BM_Zone4Wave3Step(benchmark::State& state) {
    measure(state, false);
}
void BM_Zone4Wave3StepAndDraw(benchmark::State& state) {
    measure(state, true);
}

} // namespace

BENCHMARK(BM_Zone4Wave3Step)->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zone4Wave3StepAndDraw)->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
