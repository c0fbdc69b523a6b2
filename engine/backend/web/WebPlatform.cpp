#include "engine/backend/web/WebPlatform.h"

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/EventDispatcher.h"
#include "engine/FileUtils.h"
#include "engine/JavaBridge.h"
#include "engine/Renderer.h"
#include "engine/UserDefault.h"
#include "engine/View.h"
#include "engine/backend/sdl/BackKey.h"
#include "engine/backend/sdl/DesignPicture.h"
#include "engine/backend/sdl/FixedStepClock.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/PointerInput.h"
#include "engine/backend/web/WebAudioBackend.h"
#include "engine/backend/web/WebSaveLock.h"
#include "engine/desktop/DesktopActivity.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace engine {

namespace {
// How often the page's timing figures are brought up to date, in world steps.
constexpr long statsEverySteps = 60;

// The page's side of the bridge lives in runtime.js; these are its entry points.
EM_JS(double, webCanvasWidth, (), { return Module.purrzap.canvasSize()[0]; });
EM_JS(double, webCanvasHeight, (), { return Module.purrzap.canvasSize()[1]; });
EM_JS(void, webSetTitle, (const char* title), { document.title = UTF8ToString(title); });
EM_JS(void, webPlayVideo, (const char* path), { Module.purrzap.video.play(UTF8ToString(path)); });
EM_JS(int, webTakeVideoEnded, (), { return Module.purrzap.video.takeEnded() ? 1 : 0; });
EM_JS(void, webShare, (const char* text), { Module.purrzap.share(UTF8ToString(text)); });
EM_JS(int, webTakeShareResult, (), { return Module.purrzap.takeShareResult(); });
EM_JS(void, webSyncSave, (), { Module.purrzap.storage.sync(); });
EM_JS(void, webReportTimes, (double stepMs, double drawMs, double steps),
      { Module.purrzap.stats.reportTimes(stepMs, drawMs, steps); });
EM_JS(void, webFirstFrameShown, (), { Module.purrzap.stats.firstFrame(); });
EM_JS(void, webVideoHeard, (), { Module.purrzap.video.heard++; });
EM_JS(void, webEndVideo, (), { Module.purrzap.video.end(); });
EM_JS(int, webTurnPhone, (), { return Module.purrzap.page.turnPhone ? 1 : 0; });
EM_JS(int, webTakeBacks, (), { return Module.purrzap.page.takeBacks(); });
EM_JS(double, webArrival, (const char* name),
      { return Module.purrzap.parts.arrival(UTF8ToString(name)); });
EM_JS(void, webReportState, (double width, double height, const char* screen, int paused), {
    const stats = Module.purrzap.stats;
    stats.designWidth = width;
    stats.designHeight = height;
    stats.screen = UTF8ToString(screen);
    stats.paused = paused != 0;
    if (!(stats.screen in stats.screenMs)) stats.screenMs[stats.screen] = performance.now();
});
} // namespace

struct WebPlatform::Impl {
    Settings settings;
    Application* app = nullptr;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<DesktopActivity> activity;
    FixedStepClock clock;
    double lastTime = 0;
    bool background = false;
    // Why the game is in the background: the page is hidden, the phone is upright, or it was
    // turned sideways again and the game carries on at the next touch.
    bool hidden = false;
    bool turned = false;
    bool awaitingTouch = false;
    // The rest of a touch that brought the game back is not the game's.
    bool swallowingTouch = false;
    bool videoPlaying = false;
    Size knownOutput;
    // What the page was last told of the running screen.
    Scene* reportedScene = nullptr;
    Size reportedDesign;
    bool reportedPaused = false;
    PointerInput pointer;
    bool firstFrameShown = false;
    // Last touch position in design coordinates, kept because a cancelled touch has no event of
    // its own to take a position from.
    Vec2 lastTouch;
    long stepsRun = 0;
    int flushesSynced = 0;
    // Time spent in world steps and drawing since the figures were last handed to the page.
    double stepMs = 0;
    double drawMs = 0;
    long timedSteps = 0;

    Size outputSize() const;
    Letterbox layout() const;
    bool openCanvas();
    void frame();
    void handleEvents();
    void touch(TouchPhase phase, Vec2 pixel, int id);
    void stepWorld(double elapsed);
    void drawWorld();
    void startVideo(const std::string& path);
    void finishVideo();
    void syncSaveIfFlushed();
    void followPage();
    void backPressed();
    void reportState();
    void updateBackground();
    void enterBackground();
    void enterForeground();
};

Size WebPlatform::Impl::outputSize() const {
    int w = 0;
    int h = 0;
    if (sdl != nullptr) SDL_GetRendererOutputSize(sdl, &w, &h);
    return Size(float(w), float(h));
}

// Used both for drawing and for mapping touches, so a touch lands on what is drawn under it, also
// after a resize.
Letterbox WebPlatform::Impl::layout() const {
    Size visible = Director::getInstance()->getVisibleSize();
    return Letterbox::fit(outputSize(),
                          Size(std::round(visible.width), std::round(visible.height)));
}

// The hints come before the window because SDL reads the keyboard one while creating it.
bool WebPlatform::Impl::openCanvas() {
    // Touches must not come a second time as mouse clicks, nor clicks as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // Keys belong to the page (reload, zoom, the browser's own full screen) unless the game has
    // the focus: then Esc is the game's back key, as on the desktop.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "purrzap: the page cannot show the game (%s)\n", SDL_GetError());
        return false;
    }
    // The page sizes the canvas with its style sheet; SDL follows it and its pixel density.
    int w = std::max(1, int(webCanvasWidth()));
    // At least 1 by 1 is asked for, even if the page reports a size of 0; fractions are cut off,
    // 719.6 becoming 719.
    int h = std::max(1, int(webCanvasHeight()));
    window = SDL_CreateWindow("Purrzap", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // After a failed window the renderer stays null, so the one check below reports either
    // failure.
    if (window != nullptr)
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (sdl == nullptr) {
        std::fprintf(stderr, "purrzap: WebGL is not available here (%s)\n", SDL_GetError());
        return false;
    }
    return true;
}

// The early return keeps the game's background and foreground calls paired when the page reports
// the same state twice. The cancel goes straight to the dispatcher, since touch() drops everything
// once the flag is set.
void WebPlatform::Impl::enterBackground() {
    if (background) return;
    background = true;
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    if (events->isTouchActive()) events->dispatchTouch(TouchPhase::CANCELLED, lastTouch);
    pointer.release();
    app->applicationDidEnterBackground();
}

void WebPlatform::Impl::enterForeground() {
    if (!background) return;
    background = false;
    clock.restart();
    lastTime = emscripten_get_now();
    app->applicationWillEnterForeground();
}

void WebPlatform::Impl::updateBackground() {
    if (hidden || turned || awaitingTouch)
        enterBackground();
    else
        enterForeground();
}

void WebPlatform::Impl::touch(TouchPhase phase, Vec2 pixel, int id) {
    if (awaitingTouch && !turned && !hidden && phase == TouchPhase::BEGAN) {
        awaitingTouch = false;
        swallowingTouch = true;
        updateBackground();
        return;
    }
    if (swallowingTouch) {
        if (phase == TouchPhase::ENDED || phase == TouchPhase::CANCELLED) swallowingTouch = false;
        return;
    }
    if (background || videoPlaying) return;
    lastTouch = layout().toDesign(pixel);
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, lastTouch, id);
}

void WebPlatform::Impl::handleEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_KEYDOWN:
            // While the video plays the page's own player has the keys.
            if (isBackKeyPress(e) && !background && !videoPlaying) app->applicationBackPressed();
            break;
        default:
            if (std::optional<PointerInput::Touch> t = pointer.read(e, window, outputSize()))
                touch(t->phase, t->pixel, t->id);
            break;
        }
    }
}

// The page around the game: its size (the running screen is scaled and bordered again at once,
// the next one laid out for the new shape), the phone turned upright or back, the back gesture.
void WebPlatform::Impl::followPage() {
    Size output = outputSize();
    if (output.width != knownOutput.width || output.height != knownOutput.height) {
        knownOutput = output;
        if (View* view = Director::getInstance()->getView()) {
            view->setFrameSize(output);
            app->applicationFrameResized();
        }
    }
    bool upright = webTurnPhone() != 0;
    if (upright != turned) {
        turned = upright;
        // Back on its side, the game waits for a touch to carry on, so the player is ready.
        if (!upright && background) awaitingTouch = true;
        updateBackground();
    }
    for (int backs = webTakeBacks(); backs > 0; --backs)
        backPressed();
}

void WebPlatform::Impl::backPressed() {
    // The back gesture skips a cutscene, as a tap does; otherwise it is the game's back key.
    if (videoPlaying) {
        webEndVideo();
        return;
    }
    if (!background) app->applicationBackPressed();
}

void WebPlatform::Impl::reportState() {
    Director* director = Director::getInstance();
    Scene* scene = director->getRunningScene();
    Size design = director->getVisibleSize();
    bool paused = background || app->isPaused();
    if (scene == reportedScene && design.width == reportedDesign.width &&
        design.height == reportedDesign.height && paused == reportedPaused)
        return;
    reportedScene = scene;
    reportedDesign = design;
    reportedPaused = paused;
    webReportState(design.width, design.height, director->getRunningScreenName().c_str(),
                   paused ? 1 : 0);
}

void WebPlatform::Impl::stepWorld(double elapsed) {
    Director* director = Director::getInstance();
    // Restarting on each idle frame keeps a paused world from building up time that it would run
    // through at once on resuming.
    if (!director->isAnimating() || background) {
        clock.restart();
        return;
    }
    // The page's clock counts milliseconds, the step clock takes seconds: 16.7 becomes 0.0167.
    int steps = clock.advance(elapsed / 1000.0);
    // A step may itself start a video, through the bridge and startVideo(); the steps left in this
    // batch are then dropped, so the world stands still from that moment.
    for (int i = 0; i < steps && !videoPlaying; ++i) {
        // With a limit of 600 the steps numbered 0 to 599 run; after that the world stands still
        // while frames go on being drawn. A negative limit means none.
        if (settings.frameLimit >= 0 && stepsRun >= settings.frameLimit) break;
        if (settings.beforeStep) settings.beforeStep();
        double start = emscripten_get_now();
        director->stepFrame(float(FixedStepClock::stepTime));
        stepMs += emscripten_get_now() - start;
        ++timedSteps;
        ++stepsRun;
    }
}

void WebPlatform::Impl::drawWorld() {
    double start = emscripten_get_now();
    DesignPicture::present(sdl, renderer, layout());
    drawMs += emscripten_get_now() - start;
    if (!firstFrameShown) {
        firstFrameShown = true;
        webFirstFrameShown();
    }
}

// Called from inside a world step when the game asks for a video. A held touch is cancelled here,
// as its release would be ignored while the video plays.
void WebPlatform::Impl::startVideo(const std::string& path) {
    videoPlaying = true;
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    if (events->isTouchActive()) events->dispatchTouch(TouchPhase::CANCELLED, lastTouch);
    pointer.release();
    webPlayVideo(path.c_str());
}

void WebPlatform::Impl::finishVideo() {
    // Cleared before the game is told: videoFinished() calls into the game, which may ask for the
    // next video at once, and clearing the flag afterwards would lose that request.
    videoPlaying = false;
    // The time the video took is not owed to the world.
    clock.restart();
    lastTime = emscripten_get_now();
    activity->videoFinished();
    webVideoHeard();
}

void WebPlatform::Impl::syncSaveIfFlushed() {
    // Every save is written to the in-memory copy of the save folder; the browser's storage gets
    // it once the frame that saved is over.
    int flushes = UserDefault::getInstance()->getFlushCount();
    // Comparing counts merges the saves of one frame: going from 3 to 5 flushes gives a single
    // sync. Saves made during launch are picked up by the first frame.
    if (flushes == flushesSynced) return;
    flushesSynced = flushes;
    webSyncSave();
}

void WebPlatform::Impl::frame() {
    handleEvents();
    followPage();
    if (videoPlaying && webTakeVideoEnded() != 0) finishVideo();
    int shared = webTakeShareResult();
    if (shared > 0) JavaBridge::callNativeMethod("AppActivity", "tweetWasSuccessful");
    if (shared == 2) JavaBridge::callNativeMethod("AppActivity", "shareCopied");
    if (!videoPlaying) {
        double now = emscripten_get_now();
        double elapsed = now - lastTime;
        lastTime = now;
        stepWorld(elapsed);
        if (!videoPlaying) drawWorld();
        Director::getInstance()->endFrame();
    }
    syncSaveIfFlushed();
    reportState();
    if (timedSteps >= statsEverySteps) {
        webReportTimes(stepMs, drawMs, double(timedSteps));
        stepMs = drawMs = 0;
        timedSteps = 0;
    }
}

WebPlatform::WebPlatform(Settings settings) : impl(std::make_unique<Impl>()) {
    impl->settings = std::move(settings);
    install(this);
}

WebPlatform::~WebPlatform() = default;

Size WebPlatform::frameSize() const {
    if (impl->sdl != nullptr) return impl->outputSize();
    return Size(float(webCanvasWidth()), float(webCanvasHeight()));
}

void WebPlatform::setWindowTitle(const std::string& title) {
    webSetTitle(title.c_str());
}

int WebPlatform::run(Application& application) {
    Impl& p = *impl;
    p.app = &application;
    if (!p.openCanvas()) return 1;
    AudioEngine::getInstance()->setBackend(std::make_unique<WebAudioBackend>());
    p.activity = std::make_unique<DesktopActivity>();
    p.activity->setVideoPlayback([&p](const std::string& path) { p.startVideo(path); });
    p.activity->setSharing([](const std::string& text) { webShare(text.c_str()); });
    FileUtils::getInstance()->setArrivalCheck(
        [](const std::string& name) { return float(webArrival(name.c_str())); });
    p.knownOutput = p.outputSize();
    WebSaveLock::stopSavingIfHeldElsewhere();
    if (!application.applicationDidFinishLaunching()) return 1;

    emscripten_set_visibilitychange_callback(
        &p, false, [](int, const EmscriptenVisibilityChangeEvent* e, void* data) -> EM_BOOL {
            Impl* self = static_cast<Impl*>(data);
            self->hidden = e->hidden != 0;
            self->updateBackground();
            return false;
        });
    p.lastTime = emscripten_get_now();
    // Not an endless loop of its own: leaving run() that way unwinds the stack with a JavaScript
    // exception, and WebAssembly's exceptions would run every destructor on the way out.
    emscripten_set_main_loop_arg([](void* data) { static_cast<Impl*>(data)->frame(); }, &p, 0, 0);
    return keepsRunning;
}

} // namespace engine
