/*
 * Drives the director through a fixed number of frames, with no window and no waiting. Plain
 * frames go through step, which hands the director a constant time and draws nothing. With a frame
 * timer set, timedStep does the stepping, drawing and ending itself so that each can be measured.
 * Drawing for timings and for screenshots shares one software target, which drawTarget keeps at
 * the visible size.
 */
#include "engine/backend/headless/HeadlessPlatform.h"

#include "engine/Application.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#if !defined(__EMSCRIPTEN__)
#include "engine/backend/sdl/AudioStream.h"
#endif

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

#if !defined(__EMSCRIPTEN__)
namespace {
// Any rate the decoder can convert to serves to prove a sound decodes.
constexpr int checkRate = 22050;
} // namespace
#endif

// Owns the surface, the SDL renderer drawing on it and the engine renderer built on that.
struct HeadlessPlatform::Target {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    int width = 0;
    int height = 0;

    ~Target() {
        // Taken down in reverse order of making. Left to the member's own destructor, the engine
        // renderer would go only after this body, when the SDL renderer it was given is already
        // destroyed.
        renderer.reset();
        if (sdl != nullptr) SDL_DestroyRenderer(sdl);
        if (surface != nullptr) SDL_FreeSurface(surface);
    }
};

HeadlessPlatform::HeadlessPlatform(Size frame) : size(frame) {
    install(this);
    // Nothing is heard headless, so strict-asset runs decode each sound once to prove it plays.
    // The browser build has no decoder of its own (the page decodes), so there is none to check.
#if !defined(__EMSCRIPTEN__)
    AudioEngine::getInstance()->setDecodeCheck([](const std::string& path) {
        // The decoded samples are dropped; the check returns an empty string on success and the
        // reason otherwise.
        std::string error;
        return AudioStream::decodeAll(path, checkRate, 2, error) ? std::string() : error;
    });
#endif
}

// Defaulted here because Target is complete only in this file, and the unique_ptr needs its full
// type to delete it.
HeadlessPlatform::~HeadlessPlatform() = default;

int HeadlessPlatform::run(Application& application) {
    if (!application.applicationDidFinishLaunching()) return 1;
    // Frames count from 1 up to and including the limit; with a limit of 0 none runs, but a
    // screenshot that was asked for is still written.
    for (long frame = 1; frame <= frameLimit; ++frame) {
        if (beforeFrame) beforeFrame(frame);
        if (frameTimer)
            timedStep(frame);
        else
            step();
    }
    if (!screenshotPath.empty() && !saveScreenshot(screenshotPath, screenshotScale)) return 1;
    return 0;
}

void HeadlessPlatform::step() {
    Director::getInstance()->mainLoop(frameTime);
}

void HeadlessPlatform::timedStep(long frame) {
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    Director* director = Director::getInstance();
    Clock::time_point start = Clock::now();
    // A director that is not animating skips its step, yet the frame is still drawn, ended and
    // reported.
    if (director->isAnimating()) director->stepFrame(frameTime);
    Clock::time_point stepped = Clock::now();
    director->drawFrame(drawTarget());
    Clock::time_point drawn = Clock::now();
    director->endFrame();
    Clock::time_point ended = Clock::now();
    // The step time is the sum of two spans, before and after drawing, because endFrame runs last.
    frameTimer({frame, micros(stepped - start) + micros(ended - drawn), micros(drawn - stepped)});
}

Renderer& HeadlessPlatform::draw() {
    Director* director = Director::getInstance();
    Renderer& renderer = drawTarget();
    director->drawFrame(renderer);
    director->endFrame();
    return renderer;
}

Renderer& HeadlessPlatform::drawTarget() {
    Director* director = Director::getInstance();
    Size visible = director->getVisibleSize();
    // Rounded to whole pixels, so a visible size that differs by less than a pixel can keep the
    // same target.
    int w = static_cast<int>(std::lround(visible.width));
    int h = static_cast<int>(std::lround(visible.height));
    if (!target || target->width != w || target->height != h) {
        target = std::make_unique<Target>();
        target->width = w;
        target->height = h;
        target->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        target->sdl = SDL_CreateSoftwareRenderer(target->surface);
        target->renderer = std::make_unique<Renderer>(target->sdl, w, h);
    }
    return *target->renderer;
}

bool HeadlessPlatform::saveScreenshot(const std::string& path, int scale) {
    return draw().saveTargetPng(path, scale);
}

} // namespace engine
