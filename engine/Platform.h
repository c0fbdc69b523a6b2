#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <string>

namespace engine {

class Application;

// What runs the game: a window with a real clock, or the headless stepper. Exactly one is
// installed while the game runs.
class Platform {
public:
    virtual ~Platform();

    static Platform* current();
    static void install(Platform* platform);

    // The device screen (or the window) in pixels.
    virtual Size frameSize() const = 0;
    virtual void setWindowTitle(const std::string&) {}
    // Runs frames until the game ends; returns the process exit code, or `keepsRunning` where
    // the frames go on after run() has returned (the page calls each one) and what they use must
    // stay.
    virtual int run(Application& application) = 0;
    static constexpr int keepsRunning = -1;
    // When the game's first picture was shown, on the system's monotonic clock in nanoseconds
    // (for measuring start-up); 0 where nothing is shown or nothing has been yet.
    virtual uint64_t firstPictureClockNs() const { return 0; }
};

} // namespace engine
