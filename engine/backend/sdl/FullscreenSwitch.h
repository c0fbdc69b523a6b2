#pragma once

struct SDL_Window;

namespace engine {

// Fullscreen with or without a window manager. With one, the desktop's own fullscreen. Without
// one (a bare X server, a kiosk) nobody acts on that request, yet SDL takes the window to have
// grown to the display and draws for a size it does not have; there the window is made
// borderless and laid over the whole display itself, which the X server does at once.
class FullscreenSwitch {
public:
    explicit FullscreenSwitch(SDL_Window* window) : window(window) {}

    bool isOn() const;
    void set(bool on);
    void toggle() { set(!isOn()); }

    // Where the window is, or was before it went fullscreen, and its size then.
    struct Windowed {
        int x = 0, y = 0, w = 0, h = 0;
    };
    Windowed windowed() const;

private:
    SDL_Window* window;
    bool covering = false; // the window-manager-less form is on
    Windowed before;
};

} // namespace engine
