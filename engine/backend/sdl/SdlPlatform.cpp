#include "engine/backend/sdl/SdlPlatform.h"

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/View.h"
#include "engine/backend/sdl/BackKey.h"
#include "engine/backend/sdl/DesignPicture.h"
#include "engine/backend/sdl/FixedStepClock.h"
#include "engine/backend/sdl/FullscreenSwitch.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/MediaLibraries.h"
#include "engine/backend/sdl/MixerAudioBackend.h"
#include "engine/backend/sdl/PointerInput.h"
#include "engine/backend/sdl/QuietStderr.h"
#include "engine/backend/sdl/VideoPlayer.h"
#include "engine/backend/sdl/WindowPlacement.h"
#include "engine/desktop/DesktopActivity.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>

namespace engine {

namespace {
// The design size the window is measured in before the game has set its own.
constexpr Size standardDesign{320, 180};
constexpr int screenshotScale = 3;
constexpr Uint32 backgroundWaitMs = 100;

// SDL falls back to drivers that draw nowhere; unless asked for by name they mean no display.
bool initVideo() {
    bool ok;
    {
        // Lives only for this block, so stderr is back before sayNoDisplay has to print.
        QuietStderr quiet;
        ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    if (!ok) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    bool nowhere = driver != nullptr &&
                   (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (nowhere && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        // Shut down before the error is set, so the text given to SDL_SetError is what
        // sayNoDisplay prints.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        const char* x = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        if (x == nullptr && wayland == nullptr)
            SDL_SetError("no X11 or Wayland display is set");
        else
            SDL_SetError("cannot connect to display %s", x != nullptr ? x : wayland);
        return false;
    }
    return true;
}

// A remembered place is used only while a display still shows the middle of the window there.
bool onADisplay(int x, int y, Size size) {
    SDL_Point middle{x + int(size.width) / 2, y + int(size.height) / 2};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
    }
    return false;
}

uint64_t monotonicNs() {
    return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count());
}

void sayNoDisplay() {
    std::fprintf(stderr,
                 "purrzap: no display to open a window on (%s); run it headless instead: "
                 "purrzap --headless --frames 600 --screenshot shot.png\n",
                 SDL_GetError());
}
} // namespace

struct SdlPlatform::Impl {
    Settings settings;
    std::string title = "Purrzap";
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::optional<FullscreenSwitch> fullscreen;
    WindowPlacement remembered;
    bool vsync = false;
    std::unique_ptr<Renderer> renderer;
    FixedStepClock clock;
    MixerAudioBackend* mixer = nullptr;
    std::unique_ptr<DesktopActivity> activity;
    std::unique_ptr<VideoPlayer> video;
    SDL_Texture* videoTexture = nullptr;
    Uint64 videoStart = 0;
    bool videoFailed = false;
    Uint64 lastCounter = 0;
    bool quit = false;
    bool background = false;
    // Frames for which the window is shown again though its picture did not change: it was
    // uncovered or resized, and a swap just after a resize may still fill the old size (GL under
    // X), so a few follow.
    static constexpr int framesShownAfterChange = 3;
    int showAgain = framesShownAfterChange;
    Size shownSize;
    uint64_t firstShownNs = 0;
    PointerInput pointer;
    Vec2 lastTouch;
    long stepsRun = 0;

    Size outputSize() const;
    Letterbox layout() const;
    bool limitReached() const {
        // Counts world steps, not pictures drawn. A negative limit means none, and 0 is reached
        // before the first step.
        return settings.frameLimit >= 0 && stepsRun >= settings.frameLimit;
    }

    bool openWindow();
    void keepPlacement();
    void closeWindow();
    void handleEvents(Application& app);
    void handleWindowEvent(const SDL_WindowEvent& e, Application& app);
    void touch(TouchPhase phase, Vec2 pixel, int id, Application& app);
    void backKey(Application& app);
    void enterBackground(Application& app);
    void enterForeground(Application& app);
    // Returns how many steps the world took.
    int stepWorld(double elapsed);
    // Returns whether a picture was presented.
    bool drawWorld();
    // Whether the window needs its picture shown again though the picture did not change: it was
    // uncovered, or it changed size (made fullscreen with no window manager, it says nothing).
    bool mustShow() const { return showAgain > 0 || outputSize() != shownSize; }
    void startVideo(const std::string& path);
    void showVideo();
    void finishVideo();
};

Size SdlPlatform::Impl::outputSize() const {
    int w = 0;
    int h = 0;
    if (sdl != nullptr) SDL_GetRendererOutputSize(sdl, &w, &h);
    return Size(float(w), float(h));
}

Letterbox SdlPlatform::Impl::layout() const {
    Size visible = Director::getInstance()->getVisibleSize();
    // Rounded to whole design units. Drawing and touches share this layout, so a click lands on
    // what is seen under it.
    Size design(std::round(visible.width), std::round(visible.height));
    return Letterbox::fit(outputSize(), design);
}

bool SdlPlatform::Impl::openWindow() {
    // Touches must not come a second time as mouse clicks, nor clicks as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    if (!initVideo()) {
        sayNoDisplay();
        return false;
    }
    if (!settings.placementFile.empty()) remembered = WindowPlacement::load(settings.placementFile);
    Size size = settings.windowSize;
    if (settings.scale > 0)
        size = standardDesign * float(settings.scale);
    else if (!settings.sizeAsked && remembered.width)
        size = Size(float(*remembered.width), float(*remembered.height));
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (remembered.x && onADisplay(*remembered.x, *remembered.y, size)) {
        x = *remembered.x;
        y = *remembered.y;
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    int w = std::max(1, int(size.width));
    int h = std::max(1, int(size.height));
    // Made for OpenGL from the start, the renderer's usual choice, so that the renderer need not
    // make the window again; where there is no OpenGL, a plain one.
    window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags | SDL_WINDOW_OPENGL);
    if (window == nullptr) window = SDL_CreateWindow(title.c_str(), x, y, w, h, flags);
    if (window == nullptr) {
        sayNoDisplay();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    sdl = SDL_CreateRenderer(window, -1,
                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC |
                                 SDL_RENDERER_TARGETTEXTURE);
    if (sdl == nullptr)
        sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (sdl == nullptr) {
        std::fprintf(stderr, "purrzap: cannot draw in the window (%s)\n", SDL_GetError());
        closeWindow();
        return false;
    }
    SDL_RendererInfo info;
    vsync = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
    // Made fullscreen only once it is open, the way F11 does it, so both work without a window
    // manager too.
    fullscreen.emplace(window);
    if (settings.fullscreen || remembered.fullscreen.value_or(false)) fullscreen->set(true);
    return true;
}

void SdlPlatform::Impl::keepPlacement() {
    if (settings.placementFile.empty() || !fullscreen) return;
    FullscreenSwitch::Windowed now = fullscreen->windowed();
    WindowPlacement kept = remembered;
    kept.x = now.x;
    kept.y = now.y;
    if (!settings.sizeAsked && settings.scale == 0) {
        kept.width = now.w;
        kept.height = now.h;
    }
    if (!settings.fullscreen) kept.fullscreen = fullscreen->isOn();
    if (kept != remembered) kept.save(settings.placementFile);
}

void SdlPlatform::Impl::closeWindow() {
    // What was made from the renderer goes before it, and the renderer before its window. Nulling
    // the pointers makes frameSize fall back to the settings.
    if (videoTexture != nullptr) SDL_DestroyTexture(videoTexture);
    videoTexture = nullptr;
    video.reset();
    renderer.reset();
    fullscreen.reset();
    if (sdl != nullptr) SDL_DestroyRenderer(sdl);
    if (window != nullptr) SDL_DestroyWindow(window);
    sdl = nullptr;
    window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::Impl::enterBackground(Application& app) {
    if (background) return;
    background = true;
    EventDispatcher* events = Director::getInstance()->getEventDispatcher();
    // A touch in progress is cancelled here, since release() makes the pointer ignore the mouse's
    // later button-up and no ENDED would follow.
    if (events->isTouchActive()) events->dispatchTouch(TouchPhase::CANCELLED, lastTouch);
    pointer.release();
    app.applicationDidEnterBackground();
}

void SdlPlatform::Impl::enterForeground(Application& app) {
    if (!background) return;
    background = false;
    showAgain = framesShownAfterChange;
    app.applicationWillEnterForeground();
}

void SdlPlatform::Impl::backKey(Application& app) {
    // While a video plays, back skips it, even when player input is switched off.
    if (video) {
        finishVideo();
        return;
    }
    if (!background && settings.playerInput) app.applicationBackPressed();
}

void SdlPlatform::Impl::touch(TouchPhase phase, Vec2 pixel, int id, Application& app) {
    if (video) {
        // Only a press skips the video; moves and releases are swallowed while it plays.
        if (phase == TouchPhase::BEGAN) finishVideo();
        return;
    }
    // A click on a window we thought was in the background means the player is back; that
    // click only brings the game back (the pause said so), it does not also shoot.
    if (background) {
        if (phase == TouchPhase::BEGAN) enterForeground(app);
        return;
    }
    if (!settings.playerInput) return;
    lastTouch = layout().toDesign(pixel);
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, lastTouch, id);
}

void SdlPlatform::Impl::handleWindowEvent(const SDL_WindowEvent& e, Application& app) {
    // Events can be stale by the time they are read: opening the renderer hides and shows the
    // window again, and a focus lost and regained comes as two events. Only a window that is
    // still away sends the game to the background.
    Uint32 now = SDL_GetWindowFlags(window);
    if (!settings.playerInput && e.event != SDL_WINDOWEVENT_SIZE_CHANGED &&
        e.event != SDL_WINDOWEVENT_EXPOSED)
        return;
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if ((now & SDL_WINDOW_INPUT_FOCUS) == 0) enterBackground(app);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        if ((now & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0) enterBackground(app);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        enterForeground(app);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (View* view = Director::getInstance()->getView()) view->setFrameSize(outputSize());
        showAgain = framesShownAfterChange;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        showAgain = framesShownAfterChange;
        break;
    default:
        break;
    }
}

void SdlPlatform::Impl::handleEvents(Application& app) {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindowEvent(e.window, app);
            break;
        case SDL_KEYDOWN:
            // Holding F11 would otherwise toggle fullscreen again with every key repeat.
            if (e.key.repeat != 0) break;
            if (e.key.keysym.sym == SDLK_F11 ||
                ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) &&
                 (e.key.keysym.mod & KMOD_ALT) != 0))
                fullscreen->toggle();
            else if (isBackKeyPress(e))
                backKey(app);
            break;
        default:
            // Also read during a video and in the background, so the held button stays tracked;
            // touch decides who gets the result.
            if (std::optional<PointerInput::Touch> t = pointer.read(e, window, outputSize()))
                touch(t->phase, t->pixel, t->id, app);
            break;
        }
    }
}

int SdlPlatform::Impl::stepWorld(double elapsed) {
    Director* director = Director::getInstance();
    if (!director->isAnimating() || background) {
        clock.restart();
        return 0;
    }
    int steps = clock.advance(elapsed);
    int taken = 0;
    for (; taken < steps && !limitReached() && !video && !videoFailed; ++taken) {
        if (settings.beforeStep) settings.beforeStep();
        director->stepFrame(float(FixedStepClock::stepTime));
        ++stepsRun;
    }
    return taken;
}

bool SdlPlatform::Impl::drawWorld() {
    Size size = outputSize();
    if (size != shownSize) showAgain = framesShownAfterChange;
    bool shown = DesignPicture::present(sdl, renderer, layout(), showAgain > 0);
    if (shown && firstShownNs == 0) firstShownNs = monotonicNs();
    shownSize = size;
    if (showAgain > 0) --showAgain;
    return shown;
}

void SdlPlatform::Impl::startVideo(const std::string& path) {
    std::string error;
    video = VideoPlayer::open(path, error);
    if (video) {
        videoTexture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                         video->width(), video->height());
        if (videoTexture == nullptr) {
            error = std::string("cannot be shown (") + SDL_GetError() + ")";
            video.reset();
        }
    }
    if (!video) {
        std::fprintf(stderr, "purrzap: video %s: %s\n", path.c_str(), error.c_str());
        // Ends once the current step is over, as the host would report it.
        videoFailed = true;
        return;
    }
    // The videos are pixel art drawn a whole number of times larger: blocks, not blur.
    SDL_SetTextureScaleMode(videoTexture, SDL_ScaleModeNearest);
    if (mixer != nullptr) {
        std::optional<PcmSound> sound =
            video->decodeSound(mixer->deviceRate(), mixer->deviceChannels());
        mixer->startVideoSound(sound ? *sound : PcmSound{});
    }
    videoStart = SDL_GetPerformanceCounter();
}

uint64_t SdlPlatform::firstPictureClockNs() const {
    return impl->firstShownNs;
}

void SdlPlatform::Impl::showVideo() {
    double t =
        double(SDL_GetPerformanceCounter() - videoStart) / double(SDL_GetPerformanceFrequency());
    bool going = video->advanceTo(t);
    if (video->takeNewFrame())
        SDL_UpdateTexture(videoTexture, nullptr, video->pixels().data(), video->width() * 4);
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    Size out = outputSize();
    float scale = std::min(out.width / float(video->width()), out.height / float(video->height()));
    int w = int(std::lround(video->width() * scale));
    int h = int(std::lround(video->height() * scale));
    SDL_Rect dest{(int(out.width) - w) / 2, (int(out.height) - h) / 2, w, h};
    if (video->framesShown() > 0) SDL_RenderCopy(sdl, videoTexture, nullptr, &dest);
    SDL_RenderPresent(sdl);
    if (firstShownNs == 0) firstShownNs = monotonicNs();
    if (going) return;
    if (!video->error().empty())
        std::fprintf(stderr, "purrzap: video: %s\n", video->error().c_str());
    finishVideo();
}

void SdlPlatform::Impl::finishVideo() {
    showAgain = framesShownAfterChange;
    if (videoTexture != nullptr) SDL_DestroyTexture(videoTexture);
    videoTexture = nullptr;
    video.reset();
    videoFailed = false;
    if (mixer != nullptr) mixer->endVideoSound();
    // The time the video took is not owed to the world.
    clock.restart();
    lastCounter = SDL_GetPerformanceCounter();
    activity->videoFinished();
}

SdlPlatform::SdlPlatform(Settings settings) : impl(std::make_unique<Impl>()) {
    impl->settings = std::move(settings);
    install(this);
}

SdlPlatform::~SdlPlatform() = default;

// Before the window opens, the size is the one it will be asked for: scale 3 gives 960x540.
Size SdlPlatform::frameSize() const {
    if (impl->sdl != nullptr) return impl->outputSize();
    if (impl->settings.scale > 0) return standardDesign * float(impl->settings.scale);
    return impl->settings.windowSize;
}

void SdlPlatform::setWindowTitle(const std::string& title) {
    // Kept as well, so a title set before run is used when the window is created.
    impl->title = title;
    if (impl->window != nullptr) SDL_SetWindowTitle(impl->window, title.c_str());
}

// Tries the video driver and shuts it down again without opening a window; a failure is printed.
bool SdlPlatform::displayAvailable() {
    if (!initVideo()) {
        sayNoDisplay();
        return false;
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int SdlPlatform::run(Application& application) {
    Impl& p = *impl;
    // A window plays sound from its first screen on: FFmpeg's libraries are opened meanwhile, on
    // a thread of their own, instead of after the window, when the first music starts.
    std::thread mediaLoader([] {
        std::string ignored;
        MediaLibraries::open(ignored);
    });
    bool opened = p.openWindow();
    if (!opened) {
        mediaLoader.join();
        return 1;
    }
    if (std::unique_ptr<MixerAudioBackend> mixer = MixerAudioBackend::open()) {
        p.mixer = mixer.get();
        AudioEngine::getInstance()->setBackend(std::move(mixer));
    }
    if (p.settings.videoFrames > 0) {
        p.activity = std::make_unique<DesktopActivity>(p.settings.videoFrames);
    } else {
        p.activity = std::make_unique<DesktopActivity>();
        p.activity->setVideoPlayback([&p](const std::string& path) { p.startVideo(path); });
    }

    int result = 0;
    if (!application.applicationDidFinishLaunching()) {
        result = 1;
        p.quit = true;
    }
    mediaLoader.join();
    if (p.settings.scale > 0 && !p.settings.fullscreen) {
        // The game picked its design size at launch; fit the window to whole multiples of it.
        Size design = Director::getInstance()->getVisibleSize();
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(p.window, &w, &h);
        Size out = p.outputSize();
        float pixelsPerPoint = w > 0 ? out.width / float(w) : 1;
        SDL_SetWindowSize(p.window, int(design.width * p.settings.scale / pixelsPerPoint),
                          int(design.height * p.settings.scale / pixelsPerPoint));
    }

    double frequency = double(SDL_GetPerformanceFrequency());
    p.lastCounter = SDL_GetPerformanceCounter();
    while (!p.quit) {
        p.handleEvents(application);
        if (p.quit) break;
        if (p.videoFailed) p.finishVideo();
        if (p.video) {
            p.showVideo();
            if (!p.vsync) SDL_Delay(5);
            continue;
        }
        Uint64 now = SDL_GetPerformanceCounter();
        double elapsed = double(now - p.lastCounter) / frequency;
        p.lastCounter = now;
        int steps = p.stepWorld(elapsed);
        // Nothing moved and nothing uncovered the window: the picture in it is still right.
        bool shown = false;
        if (!p.video && (steps > 0 || p.mustShow())) shown = p.drawWorld();
        Director::getInstance()->endFrame();
        if (p.video) continue;
        if (p.limitReached()) break;
        if (p.background || !Director::getInstance()->isAnimating()) {
            SDL_WaitEventTimeout(nullptr, backgroundWaitMs);
        } else if (!shown || !p.vsync) {
            // No present waited for the screen: wait for the next step, or a touch, instead.
            double wait = p.clock.secondsUntilNextStep();
            if (wait > 0) SDL_WaitEventTimeout(nullptr, int(std::ceil(wait * 1000)));
        }
    }

    if (result == 0 && !p.settings.screenshotPath.empty() && p.renderer &&
        !p.renderer->saveTargetPng(p.settings.screenshotPath, screenshotScale))
        result = 1;
    if (p.mixer != nullptr) {
        AudioEngine::getInstance()->setBackend(nullptr);
        p.mixer = nullptr;
    }
    MixerAudioBackend::shutDown();
    p.activity.reset();
    p.keepPlacement();
    p.closeWindow();
    return result;
}

} // namespace engine
