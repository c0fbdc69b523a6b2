#pragma once

#include "engine/Geometry.h"
#include "engine/Platform.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Renderer;

// Runs the game without a window or a sound device: every frame is exactly 1/60 s and nothing
// sleeps. Draws only when asked (a screenshot, a benchmark), with SDL's software renderer on a
// plain surface.
class HeadlessPlatform final : public Platform {
public:
    static constexpr float frameTime = 1.0f / 60.0f;

    explicit HeadlessPlatform(Size frameSize = Size(1920, 1080));
    ~HeadlessPlatform() override;

    Size frameSize() const override { return size; }
    // Launches the application, runs `frames` frames, then writes the screenshot if one was set.
    int run(Application& application) override;

    void setFrameLimit(long frames) { frameLimit = frames; }
    void setScreenshotPath(const std::string& path, int scale) {
        screenshotPath = path;
        screenshotScale = scale;
    }
    // Called before every frame with the number of the frame about to run (from 1).
    void setBeforeFrame(std::function<void(long frame)> fn) { beforeFrame = std::move(fn); }

    struct FrameTiming {
        long frame;
        // Running the callbacks and draining the pool; drawing into the target.
        double stepUs;
        double drawUs;
    };
    // Draws every frame as well, and reports what each one cost after it ends.
    void setFrameTimer(std::function<void(const FrameTiming&)> fn) { frameTimer = std::move(fn); }

    // One frame without drawing.
    void step();
    // Draws the running scene into the design-size software target.
    Renderer& draw();
    bool saveScreenshot(const std::string& path, int scale);

private:
    // The design-size software target, made (again) when the visible size changes.
    Renderer& drawTarget();
    // One frame, drawn, with its timing reported.
    void timedStep(long frame);

    Size size;
    long frameLimit = 1;
    std::string screenshotPath;
    int screenshotScale = 3;
    std::function<void(long)> beforeFrame;
    std::function<void(const FrameTiming&)> frameTimer;
    struct Target;
    std::unique_ptr<Target> target;
};

} // namespace engine
