// Memory over a long session: the bot plays hard survival headless, invincible, for two million
// frames (over nine hours of play), and the resident memory is read after the first 200,000
// frames (when every sheet and sound of the run is loaded) and at the end. What grows between
// the two grows with the length of play; it must stay within a few megabytes.
#include "app/GameApplication.h"
#include "app/Screens.h"
#include "harness/AutoPlayer.h"
#include "player/PlayableBase.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "engine/backend/headless/HeadlessPlatform.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

constexpr long settledFrames = 200000;
constexpr long sessionFrames = 2000000;

double residentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

void BM_HardSurvivalMemory(benchmark::State& state) {
    std::string saves = (std::filesystem::temp_directory_path() / "purrzap-bench-XXXXXX").string();
    if (mkdtemp(saves.data()) != nullptr) engine::UserDefault::setStoreDirectory(saves);
    engine::FileUtils::getInstance()->setSearchPaths({PURRZAP_ASSET_DIR});
    engine::HeadlessPlatform platform(engine::Size(1920, 1080));
    engine::Director::getInstance()->setView(
        engine::View::createWithFrameSize("Purrzap", {1920, 1080}));
    PlayableBase::invincible = true;
    srand48(1);
    GameApplication app([] { return Screens::createLayer("survival:hard"); });
    if (!app.applicationDidFinishLaunching()) {
        state.SkipWithError("survival did not start");
        return;
    }
    AutoPlayer bot;
    double settled = 0;
    double end = 0;
    for (auto _ : state) {
        for (long frame = 1; frame <= sessionFrames; ++frame) {
            bot.beforeFrame();
            platform.step();
            if (frame == settledFrames) settled = residentMegabytes();
        }
        end = residentMegabytes();
    }
    state.counters["rssAt200kMB"] = settled;
    state.counters["rssAt2MMB"] = end;
    state.counters["growthMB"] = end - settled;
    engine::Director::destroyInstance();
    engine::UserDefault::destroyInstance();
    std::error_code ec;
    std::filesystem::remove_all(saves, ec);
}

} // namespace

BENCHMARK(BM_HardSurvivalMemory)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_MAIN();
