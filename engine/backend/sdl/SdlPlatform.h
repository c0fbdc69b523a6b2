#pragma once

#include "engine/Geometry.h"
#include "engine/Platform.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// Runs the game in a desktop window: a fixed 60 Hz step whatever the monitor does, the scene drawn
// into a design-size target and scaled up crisp, mouse and touchscreen as one-at-a-time touches.
class SdlPlatform final : public Platform {
public:
    struct Settings {
        Size windowSize{1280, 720};
        bool fullscreen = false;
        int scale = 0;        // whole-number window scale of the design size; 0: windowSize
        long frameLimit = -1; // stop after this many steps; -1: until the window closes
        std::string screenshotPath;
        // Runs before every step (the autoplay bot, a replay).
        std::function<void()> beforeStep;
        // False while a recording plays: the mouse, fingers, the back key and focus changes do
        // not reach the game (they may still skip a video, which the world waits for anyway).
        bool playerInput = true;
        // 0: videos are shown and the world waits for each; N: none is shown and the world runs
        // N frames meanwhile, as headless (a recording made headless plays so).
        long videoFrames = 0;
        // The file the window's size, position and fullscreen state are kept in between runs
        // (WindowPlacement); empty: kept nowhere. The window opens as it says, but a size asked
        // for above (`sizeAsked`: windowSize or scale) or fullscreen holds for this run only and
        // is not written back.
        std::string placementFile;
        bool sizeAsked = false;
    };

    explicit SdlPlatform(Settings settings);
    ~SdlPlatform() override;

    Size frameSize() const override;
    void setWindowTitle(const std::string& title) override;
    int run(Application& application) override;
    uint64_t firstPictureClockNs() const override;

    // False (with one line on stderr) when no window can be opened here.
    static bool displayAvailable();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace engine
