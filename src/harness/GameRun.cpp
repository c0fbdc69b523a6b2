// A whole run as the command line asks for it: the engine's platform (a window or headless), the
// bot or a replay feeding touches in, the recording, trace and report, and the exit code.
#include "harness/GameRun.h"

#include "app/CommandLine.h"
#include "app/GameApplication.h"
#include "app/Screens.h"
#include "events/Trace.h"
#include "harness/AutoPlayer.h"
#include "harness/FrameProfile.h"
#include "harness/Recording.h"
#include "harness/RunRecorder.h"
#include "harness/RunReplayer.h"
#include "harness/RunReport.h"
#include "player/PlayableBase.h"

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/OneLine.h"
#include "engine/UserDefault.h"
#include "engine/UserFolders.h"
#include "engine/View.h"
#include "engine/backend/WindowPlatform.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/desktop/DesktopActivity.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using GameRun::exitBadUsage;
using GameRun::exitMissingAssets;
using GameRun::exitOutputFailed;

std::string executableDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path().string();
}

// Installed, the pack sits in <prefix>/share/purrzap beside <prefix>/bin (or /usr/games); in a
// build folder it is the assets folder beside the binary. Either way it is found from the binary,
// never from where the game was started.
std::string packDir(const std::string& exeDir) {
    std::error_code ec;
    std::filesystem::path installed =
        std::filesystem::path(exeDir).parent_path() / "share" / "purrzap";
    if (std::filesystem::is_directory(installed, ec)) return installed.string();
    return exeDir + "/assets";
}

int fail(const std::string& message) {
    engine::sayLine(message);
    return exitBadUsage;
}

// The names in `folder` a replay must not start beside: the player's save, its backup and
// anything the store keeps next to them.
std::string saveFilesIn(const std::string& folder) {
    std::string found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (name.rfind("save.json", 0) == 0) found += (found.empty() ? "" : ", ") + name;
    }
    return found;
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

// The frame costs go into the report; the bot's or the replay's turn counts as part of its frame.
void startProfile(engine::HeadlessPlatform& headless, const std::function<void()>& input,
                  long frames) {
    auto profile = std::make_shared<FrameProfile>(frames);
    headless.setBeforeFrame([profile, input](long) {
        profile->frameBegins();
        if (input) input();
    });
    headless.setFrameTimer([profile](const engine::HeadlessPlatform::FrameTiming& frame) {
        profile->frameEnds(frame.frame, frame.stepUs, frame.drawUs);
    });
    RunReport::addSection(
        [profile](nlohmann::ordered_json& report) { report["perf"] = profile->summary(); });
}

// `input` plays before every frame: the bot or a replay.
std::unique_ptr<engine::Platform>
makePlatform(const CommandLine& options, const Recording& replayed, std::function<void()> input) {
    if (options.headless) {
        auto headless = std::make_unique<engine::HeadlessPlatform>(
            options.frameSize.value_or(engine::Size(1920, 1080)));
        headless->setFrameLimit(options.frames.value_or(1));
        if (input) headless->setBeforeFrame([input](long) { input(); });
        if (options.profile) startProfile(*headless, input, options.frames.value_or(1));
        if (!options.screenshot.empty())
            headless->setScreenshotPath(options.screenshot, options.scale > 0 ? options.scale : 3);
        return headless;
    }
    engine::WindowPlatform::Settings settings;
    if (options.frameSize) settings.windowSize = *options.frameSize;
    settings.fullscreen = options.fullscreen;
    settings.scale = options.scale;
    // The player's window opens as it was left; a replay's is the recording's.
    std::string settingsFolder = engine::userConfigFolder();
    if (options.replay.empty() && !settingsFolder.empty())
        settings.placementFile = settingsFolder + "/window.json";
    settings.sizeAsked = options.frameSize.has_value() || options.scale > 0;
    settings.frameLimit = options.frames.value_or(-1);
    settings.screenshotPath = options.screenshot;
    settings.beforeStep = std::move(input);
    if (!options.replay.empty()) {
        settings.playerInput = false;
        settings.videoFrames = replayed.videoFrames;
    }
    return std::make_unique<engine::WindowPlatform>(settings);
}

// A folder the run made for itself, removed however the run ends.
struct OwnFolder {
    std::string path;
    ~OwnFolder() {
        std::error_code ec;
        if (!path.empty()) std::filesystem::remove_all(path, ec);
    }
};

// A replay starts from the recording: its seed, screen, screen size and frames, and a store of
// its own holding the recorded save, so the player's save is never touched.
bool startFromRecording(CommandLine& options, Recording& recording, std::string& ownStore,
                        std::string& error) {
    if (!Recording::read(options.replay, recording, error)) {
        error = "--replay: " + error;
        return false;
    }
    options.seed = recording.seed;
    options.start = recording.start;
    options.frameSize = recording.frameSize;
    options.invincible = recording.invincible;
    if (!options.frames) options.frames = recording.framesToPlay();
    std::error_code ec;
    if (!options.saveDir.empty()) {
        std::string found = saveFilesIn(options.saveDir);
        if (!found.empty()) {
            error = "--replay: --save-dir " + CommandLine::quoted(options.saveDir) + " holds " +
                    found + "; a replay starts from the recording's save, in a folder without any";
            return false;
        }
        return true;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path(ec) / "purrzap-replay-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "--replay: cannot make a folder for the replay's save in " + pattern;
        return false;
    }
    ownStore = pattern;
    options.saveDir = ownStore;
    return true;
}

Recording recordingHeader(const CommandLine& options, const std::string& start,
                          const Recording* replayed) {
    Recording header;
    header.seed = *options.seed;
    header.start = start;
    header.invincible = options.invincible;
    // Headless, the world runs on while a video "plays"; the window holds it.
    header.videoFrames = replayed != nullptr ? replayed->videoFrames
                         : options.headless  ? engine::DesktopActivity::defaultVideoFrames
                                             : 0;
    header.save = RunRecorder::saveFromStore();
    return header;
}

} // namespace

int GameRun::run(CommandLine options, const char* argv0) {
    std::string error;
    Recording replayed;
    OwnFolder replayStore;
    if (!options.replay.empty() && !startFromRecording(options, replayed, replayStore.path, error))
        return fail(error);
    // One seed for the whole of a recorded run, so that every level seeds from the same clock.
    if (!options.record.empty() && !options.seed)
        options.seed = static_cast<long>(std::time(nullptr) % 2147483648L);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!options.assetsDir.empty()) {
        if (!std::filesystem::is_directory(options.assetsDir))
            return fail("--assets: " + CommandLine::quoted(options.assetsDir) + " is not a folder");
        files->addSearchPath(options.assetsDir);
    }
    files->addSearchPath(packDir(executableDir(argv0)));
    files->setStrictAssets(options.strictAssets);
    if (!options.saveDir.empty()) engine::UserDefault::setStoreDirectory(options.saveDir);
    // Before anything reads the save: a second copy on the same folder must not move its files.
    std::string problem;
    switch (engine::UserDefault::claimStoreDirectory(problem)) {
    case engine::UserDefault::Claim::HELD:
        break;
    case engine::UserDefault::Claim::IN_USE:
        // Headless, nothing would show that the run cannot save; in the window the game says so
        // on screen and plays on.
        if (options.headless) {
            engine::sayLine(problem);
            return exitOutputFailed;
        }
        engine::sayLine(engine::UserDefault::savingStopped());
        break;
    case engine::UserDefault::Claim::UNAVAILABLE:
        engine::sayLine(problem + "; saving without it");
        break;
    }
    if (options.seed) engine::fixWallClock(*options.seed);
    PlayableBase::invincible = options.invincible;

    std::string start = options.start.empty() ? "title" : options.start;
    if (!Screens::isKnown(start, error)) return fail(error);

    if (!options.replay.empty()) RunReplayer::restoreSave(replayed.save);

    std::unique_ptr<RunRecorder> recorder;
    if (!options.record.empty()) {
        recorder = std::make_unique<RunRecorder>(
            recordingHeader(options, start, options.replay.empty() ? nullptr : &replayed));
        // Found out now rather than after the player has played the bug.
        if (!recorder->open(options.record)) return exitOutputFailed;
    }
    if (!options.trace.empty() && !startTrace(options.trace)) return exitOutputFailed;

    bool replaying = !options.replay.empty();
    // The first screen may be built after this function is gone (in the browser, once the files
    // it draws on have come): what it needs is held by value.
    std::unique_ptr<GameApplication> app(purrzapNativeEntry(
        [start, run = recorder.get(), recorded = replayed.frameSize, replaying] {
            if (run != nullptr)
                run->launched(replaying
                                  ? recorded
                                  : engine::Director::getInstance()->getView()->getFrameSize());
            return Screens::createLayer(start);
        },
        Screens::filesFor(start)));
    if (recorder) recorder->attach(*app);
    if (replaying) app->setLayoutFrameSize(replayed.frameSize);

    // Headless, videos end by themselves after a few frames; the window plays them.
    std::unique_ptr<engine::DesktopActivity> activity;
    if (options.headless)
        activity = std::make_unique<engine::DesktopActivity>(
            replayed.videoFrames > 0 ? replayed.videoFrames
                                     : engine::DesktopActivity::defaultVideoFrames);
    std::function<void()> input;
    if (options.autoplay) {
        auto bot = std::make_shared<AutoPlayer>();
        input = [bot] { bot->beforeFrame(); };
        // From the title the bot plays the career, and the report tells how far it got.
        if (start == "title")
            RunReport::addSection([bot](nlohmann::ordered_json& report) {
                report["career"] = bot->getCareer().summary();
            });
    } else if (!options.replay.empty()) {
        auto replayer = std::make_shared<RunReplayer>(replayed, *app);
        input = [replayer] { replayer->beforeFrame(); };
        if (activity && replayed.videoFrames == 0) {
            engine::DesktopActivity* host = activity.get();
            activity->setVideoPlayback([replayer, host](const std::string&) {
                replayer->holdVideo([host] { host->videoFinished(); });
            });
        }
    }
    std::unique_ptr<engine::Platform> platform = makePlatform(options, replayed, input);
    if (!options.headless) {
        engine::Platform* shown = platform.get();
        RunReport::addSection([shown](nlohmann::ordered_json& report) {
            if (uint64_t at = shown->firstPictureClockNs())
                report["window"] = {{"firstPictureClockNs", at}};
        });
    }
    int rc = app->run();
    if (rc == engine::Platform::keepsRunning) {
        // The page calls the frames from now on: what they use lives as long as the page.
        static_cast<void>(app.release());
        static_cast<void>(platform.release());
        static_cast<void>(recorder.release());
        static_cast<void>(activity.release());
        return 0;
    }

    long frames = static_cast<long>(engine::Director::getInstance()->getTotalFrames());
    if (recorder && !recorder->finish(frames) && rc == 0) rc = exitOutputFailed;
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
    // The last save lands before the run ends (and before a replay's own folder goes).
    engine::UserDefault::destroyInstance();
    if (!Trace::close() && rc == 0) rc = exitOutputFailed;
    return rc;
}
