/*
 * Puts the engine's process-wide singletons into a known state for one test, then lets the test
 * play the game by hand. The constructor resets the saved data and game state, points file lookups
 * at the built assets and creates the view; the destructor tears this down again. In between, a
 * test starts a screen or runs its own scene, moves time on by stepping frames, and sends touches
 * straight to the event dispatcher. Because the singletons are shared, two drivers alive at once
 * would reset each other's state.
 */
#include "support/HeadlessDriver.h"

#include "app/CutsceneManager.h"
#include "app/GameApplication.h"
#include "app/Screens.h"
#include "state/GameState.h"
#include "support/TestLevel.h"

#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <cstdlib>
#include <filesystem>

HeadlessDriver::HeadlessDriver() : HeadlessDriver(Options{}) {}

HeadlessDriver::HeadlessDriver(Options options)
    : headless(std::make_unique<engine::HeadlessPlatform>(options.frameSize)) {
    char pattern[] = "/tmp/purrzap-test-XXXXXX";
    // mkdtemp rewrites the X's in place, which is why the pattern is a writable array. If it
    // fails, saveDirectory stays empty and the destructor has no folder to remove.
    if (const char* dir = mkdtemp(pattern)) saveDirectory = dir;
    // The old store goes before the directory is set, so that the next getInstance starts from the
    // new folder and not from values an earlier test left.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setStoreDirectory(saveDirectory);
    GameState::destroyInstance();

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({PURRZAP_ASSET_DIR});
    files->setArrivalCheck(nullptr);
    files->clearMissing();
    engine::AudioEngine::getInstance()->setRecording(true);
    engine::AudioEngine::getInstance()->clearRecordedCalls();
    // As the native entry does at launch: the video's end reaches the screen that asked.
    CutsceneManager::registerNativeEntries();

    engine::Director* director = engine::Director::getInstance();
    director->setView(engine::View::createWithFrameSize("Purrzap", options.frameSize));
    if (options.designResolution) {
        float height =
            GameApplication::designHeightFor(options.frameSize.width, options.frameSize.height);
        director->getView()->setDesignResolutionSize(320, height,
                                                     engine::ResolutionPolicy::SHOW_ALL);
    }
}

HeadlessDriver::~HeadlessDriver() {
    // A video still pending hands its timer back to the engine while the engine still drains.
    desktopActivity.reset();
    engine::Director::destroyInstance();
    GameState::destroyInstance();
    engine::UserDefault::destroyInstance();
    // The folder goes last, once the store that saves in it is gone.
    std::error_code ec;
    if (!saveDirectory.empty()) std::filesystem::remove_all(saveDirectory, ec);
}

bool HeadlessDriver::startScreen(const std::string& name) {
    std::string error;
    if (!Screens::isKnown(name, error)) return false;
    GameApplication app([name] { return Screens::createLayer(name); });
    return app.applicationDidFinishLaunching();
}

void HeadlessDriver::runScene(engine::Scene* scene) {
    engine::Director::getInstance()->runWithScene(scene);
}

engine::Scene* HeadlessDriver::runLayer(engine::Node* layer) {
    engine::Scene* scene = Screens::sceneWithLayer(layer);
    runScene(scene);
    return scene;
}

TestLevel* HeadlessDriver::runTestLevel(std::function<void(TestLevel&)> build) {
    TestLevel* level = TestLevel::create(std::move(build));
    runLayer(level);
    return level;
}

void HeadlessDriver::step(int frames) {
    for (int i = 0; i < frames; ++i)
        headless->step();
}

void HeadlessDriver::stepSeconds(float seconds) {
    // Rounds to the nearest frame at 60 a second: 0.33 s is 19.8 frames, plus 0.5 is 20.3, so 20
    // are played.
    step(static_cast<int>(seconds * 60.0f + 0.5f));
}

long HeadlessDriver::frame() const {
    return static_cast<long>(engine::Director::getInstance()->getTotalFrames());
}

namespace {
void touch(engine::TouchPhase phase, float x, float y) {
    engine::Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, {x, y});
}
} // namespace

void HeadlessDriver::press(float x, float y) {
    touch(engine::TouchPhase::BEGAN, x, y);
}
void HeadlessDriver::drag(float x, float y) {
    touch(engine::TouchPhase::MOVED, x, y);
}
void HeadlessDriver::release(float x, float y) {
    touch(engine::TouchPhase::ENDED, x, y);
}

// No frame is stepped after the release, so an effect that waits for a frame shows up once the
// caller steps. With heldFrames 0 both touches fall between the same two frames.
void HeadlessDriver::tap(float x, float y, int heldFrames) {
    press(x, y);
    step(heldFrames);
    release(x, y);
}

const std::vector<engine::AudioCall>& HeadlessDriver::sounds() const {
    return engine::AudioEngine::getInstance()->getRecordedCalls();
}

void HeadlessDriver::clearSounds() {
    engine::AudioEngine::getInstance()->clearRecordedCalls();
}

engine::UserDefault& HeadlessDriver::store() const {
    return *engine::UserDefault::getInstance();
}

std::string HeadlessDriver::shownFrame(const engine::Sprite* sprite) {
    engine::SpriteFrame* shown = sprite->getSpriteFrame();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Compares pointers, not pixels: a frame the cache does not hold gives no name, and of two
    // names for one frame the first listed wins.
    for (const std::string& name : cache->getFrameNames())
        if (cache->getSpriteFrameByName(name) == shown) return name;
    return "";
}

bool HeadlessDriver::screenshot(const std::string& path, int scale) {
    return headless->saveScreenshot(path, scale);
}
