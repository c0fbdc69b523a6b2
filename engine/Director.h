#pragma once

#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"
#include "engine/Scheduler.h"
#include "engine/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Node;
class Renderer;
class Scene;

enum class Projection { TWO_D };

// Runs the scenes. One frame is: switch to a scene asked for by replaceScene, run the callbacks,
// (draw), then release what was autoreleased during the frame.
class Director {
public:
    static Director* getInstance();
    static bool hasInstance();
    // Drops every scene, callback and listener (between tests, and at exit).
    static void destroyInstance();

    void setView(View* view);
    View* getView() const { return view; }

    void runWithScene(Scene* scene);
    // Takes effect at the start of the next frame; the old scene stays valid until then.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene; }
    // The class of the running scene's tag-0 layer (the screen), without its namespaces; empty
    // when there is none.
    std::string getRunningScreenName() const;
    // A node drawn over every scene, whichever runs: a notice that holds for the whole run
    // (retained; nullptr for none).
    void setOverlay(Node* node);
    Node* getOverlay() const { return overlay; }
    // Called after every change of the running scene (for traces and reports).
    void setSceneChangeObserver(std::function<void(Scene*)> observer) {
        sceneObserver = std::move(observer);
    }

    void setAnimationInterval(double seconds) { animationInterval = seconds; }
    double getAnimationInterval() const { return animationInterval; }
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }
    void setDisplayStats(bool on) { displayStats = on; }
    bool isDisplayStats() const { return displayStats; }
    void setProjection(Projection p) { projection = p; }
    Projection getProjection() const { return projection; }
    // Labels are rendered at this many pixels (a pixel font's design size) and drawn at a whole
    // multiple of it, so every pixel of the font stays whole; 0: at the size they ask for.
    void setTextPixelGrid(int points) { textPixelGrid = points; }
    int getTextPixelGrid() const { return textPixelGrid; }

    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return getVisibleSize(); }

    Scheduler* getScheduler() { return &scheduler; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher; }

    // The parts of a frame, for platforms that step several times before drawing.
    void stepFrame(float dt);
    void drawFrame(Renderer& renderer);
    void endFrame();
    // A whole frame without drawing (nothing steps while the animation is stopped).
    void mainLoop(float dt);

    uint64_t getTotalFrames() const { return totalFrames; }

private:
    Director() = default;
    ~Director();
    void setNextScene();

    View* view = nullptr;
    Scene* runningScene = nullptr;
    Scene* nextScene = nullptr;
    Node* overlay = nullptr;
    std::function<void(Scene*)> sceneObserver;
    double animationInterval = 1.0 / 60;
    bool animating = true;
    bool displayStats = false;
    Projection projection = Projection::TWO_D;
    int textPixelGrid = 0;
    Scheduler scheduler;
    EventDispatcher eventDispatcher;
    uint64_t totalFrames = 0;
};

} // namespace engine
