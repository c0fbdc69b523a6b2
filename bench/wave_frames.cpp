// Cost of one frame at the busiest moment of zone 3 wave 3 with the bot playing: the world step
// alone, and the step plus drawing into the design-size software target. A scouting run first
// finds the frame with the most cats on the street; the measured run plays up to it and then
// times the frames around it.
#include "app/AutoPlayer.h"
#include "framework/GameArea.h"
#include "level/LevelSceneFactory.h"
#include "state/GameState.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "engine/backend/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int zone = 2;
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
            std::size_t cats = GameArea::getCurrentEnemies().size();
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
    for (long f = 1; f < peak - 30; ++f) run.frame();
    std::size_t cats = 0;
    for (auto _ : state) {
        run.frame();
        if (draw) run.platform->draw();
        cats = GameArea::getCurrentEnemies().size();
    }
    state.counters["cats"] = static_cast<double>(cats);
    state.counters["peakFrame"] = static_cast<double>(peak);
    // Shown as the percentage of the 16.7 ms frame that one frame takes.
    state.counters["budget%"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * frameBudgetSeconds / 100.0,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Zone3Wave3Step(benchmark::State& state) { measure(state, false); }
void BM_Zone3Wave3StepAndDraw(benchmark::State& state) { measure(state, true); }

} // namespace

BENCHMARK(BM_Zone3Wave3Step)->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Zone3Wave3StepAndDraw)->Iterations(60)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
