#pragma once

namespace engine {

// The game's application object: the platform calls these hooks.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    // On the desktop: the window lost focus or was minimised.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    // The back key: Esc on the desktop, the back button on a phone.
    virtual void applicationBackPressed() {}
    // The screen changed shape under the running game (a page resized or a phone turned); the
    // game may lay its next screen out for the new shape.
    virtual void applicationFrameResized() {}
    // Whether the game holds its world still of its own accord (a pause screen), beside the
    // platform's holding it in the background.
    virtual bool isPaused() const { return false; }

    // Launches through the installed platform and runs until the game ends.
    int run();
};

} // namespace engine
