// A window with one touch listener that prints every touch in design coordinates, for the test
// that clicks into a real window under a virtual X server.
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/JavaBridge.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/View.h"
#include "engine/backend/sdl/SdlPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void say(const char* what, engine::Vec2 at) {
    std::printf("%s %.2f %.2f\n", what, at.x, at.y);
    std::fflush(stdout);
}

// The whole design area in one colour, so a picture of the window shows where it was drawn.
class Fill final : public engine::Node {
public:
    static Fill* create() { return engine::createAutoreleased<Fill>(); }
    void draw(engine::Renderer& renderer, const engine::AffineTransform& toWorld) override {
        renderer.drawRect(engine::Rect(0, 0, 320, 180), {255, 0, 255, 255}, toWorld);
    }
};

class ProbeApplication final : public engine::Application {
public:
    explicit ProbeApplication(std::string videoName) : video(std::move(videoName)) {}

    bool applicationDidFinishLaunching() override {
        engine::Director* director = engine::Director::getInstance();
        engine::View* view = engine::View::create("Purrzap window probe");
        view->setDesignResolutionSize(320, 180, engine::ResolutionPolicy::SHOW_ALL);
        director->setView(view);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(Fill::create());
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [](engine::Touch* t, engine::Event*) {
            say("began", t->getLocation());
            return true;
        };
        listener->onTouchEnded = [](engine::Touch* t, engine::Event*) {
            say("ended", t->getLocation());
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        scene->scheduleOnce([](float) { say("ready", {}); }, 0, "ready");
        director->runWithScene(scene);
        if (!video.empty()) {
            engine::JavaBridge::registerNativeMethod("VideoPlayerActivity", "onOver",
                                                     [] { say("over", {}); });
            engine::JavaBridge::callStaticVoidMethod("AppActivity", "playVideo",
                                                     "(Ljava/lang/String;)V", {video});
        }
        // The window is the final one by now (opening the renderer may have replaced the first),
        // and any video is playing.
        say("launched", {});
        return true;
    }
    void applicationDidEnterBackground() override {
        say("background", {});
        engine::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        say("foreground", {});
        engine::Director::getInstance()->startAnimation();
    }

private:
    std::string video;
};

} // namespace

// window_probe [--fullscreen] [FOLDER VIDEO]: with a video, plays FOLDER/VIDEO.mp4 at launch and
// says "over" when the game hears of its end. The design area is drawn magenta.
int main(int argc, char** argv) {
    engine::SdlPlatform::Settings settings;
    settings.windowSize = engine::Size(1000, 700);
    // A run that nobody ends still stops by itself.
    settings.frameLimit = 60 * 60;
    int first = 1;
    if (argc > 1 && std::string(argv[1]) == "--fullscreen") {
        settings.fullscreen = true;
        first = 2;
    }
    std::string video;
    if (argc > first + 1) {
        engine::FileUtils::getInstance()->addSearchPath(argv[first]);
        video = argv[first + 1];
    }
    if (!engine::SdlPlatform::displayAvailable()) return 1;
    engine::SdlPlatform platform(settings);
    ProbeApplication app(video);
    int rc = app.run();
    engine::Director::destroyInstance();
    return rc;
}
