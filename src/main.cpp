// The desktop entry: read the command line, set up the engine, run the game.
#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/FrameProfile.h"
#include "app/GameApplication.h"
#include "app/RunReport.h"
#include "app/Screens.h"
#include "app/Trace.h"
#include "player/PlayableBase.h"

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/UserDefault.h"
#include "engine/WindowPlatform.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/desktop/DesktopActivity.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// A report, trace, screenshot or recording that could not be written.
constexpr int exitOutputFailed = 1;
constexpr int exitBadUsage = 2;
constexpr int exitMissingAssets = 3;

std::string executableDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

// Installed, the pack sits in <prefix>/share/purrzap beside <prefix>/bin; in a build folder it is
// the assets folder beside the binary. Either way it is found from the binary, never from where
// the game was started.
std::string packDir(const std::string& exeDir) {
    std::error_code ec;
    std::filesystem::path installed =
        std::filesystem::path(exeDir).parent_path() / "share" / "purrzap";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
    return exeDir + "/assets";
}

int fail(const std::string& message) {
    std::fprintf(stderr, "purrzap: %s\n", message.c_str());
    return exitBadUsage;
}

// Scene changes and sounds reach the trace from the engine; the game reports the rest itself.
bool startTrace(const std::string& path) {
    if (!Trace::open(path)) return false;
    engine::Director::getInstance()->setSceneChangeObserver([](engine::Scene*) {
        Trace::event("scene", {{"screen", RunReport::runningScreenName()}});
    });
    engine::AudioEngine::getInstance()->setCallObserver([](const engine::AudioCall& call) {
        bool music = call.kind == engine::AudioCall::Kind::MUSIC_PLAY;
        if (call.kind != engine::AudioCall::Kind::EFFECT && !music) return;
        // Levels are single precision; four places say all there is to say about them.
        auto level = [](float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; };
        Trace::event("sound", {{"file", call.file},
                               {"gain", level(call.gain)},
                               {"pitch", level(call.pitch)},
                               {"music", music}});
    });
    return true;
}

// The frame costs go into the report; the bot's turn counts as part of its frame.
void startProfile(engine::HeadlessPlatform& headless, std::shared_ptr<AutoPlayer> bot,
                  long frames) {
    auto profile = std::make_shared<FrameProfile>(frames);
    headless.setBeforeFrame([profile, bot](long) {
        profile->frameBegins();
        if (bot) bot->beforeFrame();
    });
    headless.setFrameTimer([profile](const engine::HeadlessPlatform::FrameTiming& frame) {
        profile->frameEnds(frame.stepUs, frame.drawUs);
    });
    RunReport::addSection(
        [profile](nlohmann::ordered_json& report) { report["perf"] = profile->summary(); });
}

std::unique_ptr<engine::Platform> makePlatform(const CommandLine& options,
                                               const std::string& start) {
    std::shared_ptr<AutoPlayer> bot = options.autoplay ? std::make_shared<AutoPlayer>() : nullptr;
    // From the title the bot plays the career, and the report tells how far it got.
    if (bot && start == "title")
        RunReport::addSection([bot](nlohmann::ordered_json& report) {
            report["career"] = bot->getCareer().summary();
        });
    if (options.headless) {
        auto headless = std::make_unique<engine::HeadlessPlatform>(
            options.frameSize.value_or(engine::Size(1920, 1080)));
        headless->setFrameLimit(options.frames.value_or(1));
        if (bot) headless->setBeforeFrame([bot](long) { bot->beforeFrame(); });
        if (options.profile) startProfile(*headless, bot, options.frames.value_or(1));
        if (!options.screenshot.empty())
            headless->setScreenshotPath(options.screenshot, options.scale > 0 ? options.scale : 3);
        return headless;
    }
    engine::WindowPlatform::Settings settings;
    if (options.frameSize) settings.windowSize = *options.frameSize;
    settings.fullscreen = options.fullscreen;
    settings.scale = options.scale;
    settings.frameLimit = options.frames.value_or(-1);
    settings.screenshotPath = options.screenshot;
    if (bot) settings.beforeStep = [bot] { bot->beforeFrame(); };
    return std::make_unique<engine::WindowPlatform>(settings);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine options;
    std::string error;
    switch (CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    case CommandLine::Result::HELP:
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    case CommandLine::Result::ERROR:
        return fail(error);
    case CommandLine::Result::RUN:
        break;
    }

    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!options.assetsDir.empty()) {
        if (!std::filesystem::is_directory(options.assetsDir))
            return fail("--assets: " + CommandLine::quoted(options.assetsDir) + " is not a folder");
        files->addSearchPath(options.assetsDir);
    }
    files->addSearchPath(packDir(executableDir(argv[0])));
    files->setStrictAssets(options.strictAssets);
    if (!options.saveDir.empty()) engine::UserDefault::setStoreDirectory(options.saveDir);
    if (options.seed) engine::fixWallClock(*options.seed);
    PlayableBase::invincible = options.invincible;

    std::string start = options.start.empty() ? "title" : options.start;
    if (!Screens::isKnown(start, error)) return fail(error);

    if (!options.trace.empty() && !startTrace(options.trace)) return exitBadUsage;

    // Headless, videos end by themselves after a few frames; the window plays them.
    std::unique_ptr<engine::DesktopActivity> activity;
    if (options.headless) activity = std::make_unique<engine::DesktopActivity>();
    std::unique_ptr<engine::Platform> platform = makePlatform(options, start);

    std::unique_ptr<GameApplication> app(
        purrzapNativeEntry([start] { return Screens::createLayer(start); }));
    int rc = app->run();

    long frames = static_cast<long>(engine::Director::getInstance()->getTotalFrames());
    if (!options.report.empty() && !RunReport::write(options.report, frames) && rc == 0)
        rc = exitOutputFailed;
    std::size_t missing = files->getMissing().size();
    std::size_t broken = files->getBroken().size();
    if (options.strictAssets && missing + broken > 0) {
        std::fprintf(stderr, "purrzap: %zu missing and %zu unreadable assets\n", missing, broken);
        if (rc == 0) rc = exitMissingAssets;
    }
    // The activity's pending video timer goes back to the engine while it still drains.
    activity.reset();
    engine::Director::destroyInstance();
    if (!Trace::close() && rc == 0) rc = exitOutputFailed;
    return rc;
}
