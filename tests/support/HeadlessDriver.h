#pragma once

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Geometry.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "engine/backend/headless/HeadlessPlatform.h"
#include "engine/desktop/DesktopActivity.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TestLevel;
namespace engine {
class Sprite;
}

// Plays the game (or any engine scene) headless for tests: a fresh director, a temporary save
// directory and the built asset pack; frames of exactly 1/60 s; touches at design coordinates.
class HeadlessDriver {
public:
    struct Options {
        engine::Size frameSize{1920, 1080};
        // Sets the design resolution from the frame size as the game's start-up does.
        bool designResolution = true;
    };

    HeadlessDriver();
    explicit HeadlessDriver(Options options);
    ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    // Starts the game as the command line does (--start NAME); false if the screen is unknown or
    // could not be built.
    bool startScreen(const std::string& name);
    // Runs an engine scene or a layer (wrapped in a scene with tag 0) as the running scene.
    void runScene(engine::Scene* scene);
    engine::Scene* runLayer(engine::Node* layer);
    // Runs a bare test screen with a GameArea (see TestLevel); `build` fills it.
    TestLevel* runTestLevel(std::function<void(TestLevel&)> build = nullptr);
    engine::Scene* scene() const { return engine::Director::getInstance()->getRunningScene(); }

    void step(int frames = 1);
    void stepSeconds(float seconds);
    long frame() const;

    // Touches in design coordinates. A tap is a press and a release at the same point with
    // `heldFrames` frames between them.
    void tap(float x, float y, int heldFrames = 0);
    void press(float x, float y);
    void drag(float x, float y);
    void release(float x, float y);

    // Every node of type T in the running scene, in draw order (scene first).
    template <typename T> std::vector<T*> findAll() const {
        std::vector<T*> out;
        if (scene() != nullptr) collect(scene(), out);
        return out;
    }
    template <typename T> T* find() const {
        std::vector<T*> all = findAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    const std::vector<engine::AudioCall>& sounds() const;
    void clearSounds();
    engine::UserDefault& store() const;
    const std::string& saveDir() const { return saveDirectory; }
    engine::HeadlessPlatform& platform() { return *headless; }
    // Answers the game's video and share requests; a video ends after its frame count.
    engine::DesktopActivity& activity() { return *desktopActivity; }

    // The name of the frame `sprite` shows, as the frame cache knows it ("" for none).
    static std::string shownFrame(const engine::Sprite* sprite);

    // Draws the running scene and writes it as a PNG.
    bool screenshot(const std::string& path, int scale = 3);

private:
    template <typename T> static void collect(engine::Node* node, std::vector<T*>& out) {
        if (T* match = dynamic_cast<T*>(node)) out.push_back(match);
        for (engine::Node* child : node->getChildren())
            collect(child, out);
    }

    std::unique_ptr<engine::HeadlessPlatform> headless;
    std::unique_ptr<engine::DesktopActivity> desktopActivity =
        std::make_unique<engine::DesktopActivity>();
    std::string saveDirectory;
};
