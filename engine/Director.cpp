/*
 * Holds the running scene, the scene waiting to replace it, the overlay and the view, and drives
 * the frames. stepFrame swaps in a waiting scene before the scheduler runs, drawFrame only draws,
 * and endFrame drains the autorelease pool. Held objects are retained, and setters retain the new
 * one before releasing the old, so passing the object already held cannot destroy it.
 */
#include "engine/Director.h"

#include "engine/Node.h"
#include "engine/Preparation.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace engine {

namespace {
Director* instance = nullptr;
}

Director* Director::getInstance() {
    if (instance == nullptr) instance = new Director();
    return instance;
}

bool Director::hasInstance() {
    return instance != nullptr;
}

void Director::destroyInstance() {
    if (instance == nullptr) return;
    // Clearing the pointer first would make a getInstance call during the teardown build a second
    // Director.
    delete instance;
    instance = nullptr;
}

Director::~Director() {
    // Nodes unregister themselves from the scheduler and dispatcher while they go, so this one
    // must still be reachable: tear the scenes down first, then forget it.
    if (nextScene != nullptr) nextScene->release();
    // Only this scene was entered, so only it gets onExit and cleanup.
    if (runningScene != nullptr) {
        runningScene->onExit();
        runningScene->cleanup();
        runningScene->release();
    }
    nextScene = runningScene = nullptr;
    setOverlay(nullptr);
    if (view != nullptr) view->release();
    view = nullptr;
    eventDispatcher.removeAllListeners();
    Preparation::reset();
    // Removed listeners were only autoreleased; this drain lets them go while the scheduler and
    // dispatcher members still exist.
    AutoreleasePool::getInstance().drain();
}

void Director::setOverlay(Node* node) {
    if (node != nullptr) node->retain();
    if (overlay != nullptr) overlay->release();
    overlay = node;
}

void Director::setView(View* v) {
    if (v != nullptr) v->retain();
    if (view != nullptr) view->release();
    view = v;
}

Size Director::getVisibleSize() const {
    return view != nullptr ? view->getVisibleSize() : Size(320, 180);
}

Vec2 Director::getVisibleOrigin() const {
    return view != nullptr ? view->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(Scene* scene) {
    // Only the first scene is entered at once; a later one waits for the next step, and null is
    // ignored by replaceScene.
    if (runningScene != nullptr || scene == nullptr) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    runningScene = scene;
    scene->onEnter();
    if (sceneObserver) sceneObserver(scene);
}

std::string Director::getRunningScreenName() const {
    Node* layer = runningScene != nullptr ? runningScene->getChildByTag(0) : nullptr;
    if (layer == nullptr) return {};
    int status = 0;
    const char* mangled = typeid(*layer).name();
    // The demangled text is allocated with malloc, hence std::free. If demangling fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && name ? name.get() : mangled;
    std::size_t colons = full.rfind("::");
    return colons == std::string::npos ? full : full.substr(colons + 2);
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) return;
    scene->retain();
    // Of two requests before the next step the later wins; the earlier scene is released without
    // ever being entered.
    if (nextScene != nullptr) nextScene->release();
    nextScene = scene;
}

void Director::setNextScene() {
    Scene* old = runningScene;
    runningScene = nextScene;
    // Cleared before the scene hooks run, so a replaceScene made inside them waits for the next
    // step. The retain taken there passes to runningScene.
    nextScene = nullptr;
    if (old != nullptr) {
        old->onExit();
        old->cleanup();
        // Not a plain release: the old scene may still be in use until the pool is drained.
        old->autorelease();
    }
    runningScene->onEnter();
    if (sceneObserver) sceneObserver(runningScene);
}

void Director::stepFrame(float dt) {
    // The fixed wall clock counts on this: steps 0 to 59 add no second, step 60 adds one.
    ++totalFrames;
    if (nextScene != nullptr) setNextScene();
    scheduler.update(dt);
    Preparation::step();
}

void Director::drawFrame(Renderer& renderer) {
    renderer.beginFrame();
    if (runningScene != nullptr) runningScene->visit(renderer, AffineTransform::IDENTITY);
    if (overlay != nullptr) overlay->visit(renderer, AffineTransform::IDENTITY);
    renderer.endFrame();
}

void Director::endFrame() {
    AutoreleasePool::getInstance().drain();
}

void Director::mainLoop(float dt) {
    // The pool is drained even while animation is stopped, so autoreleased objects do not pile up.
    if (animating) stepFrame(dt);
    endFrame();
}

} // namespace engine
