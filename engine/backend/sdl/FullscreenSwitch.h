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

private:
    SDL_Window* window;
    bool covering = false; // the window-manager-less form is on
    int windowedX = 0, windowedY = 0, windowedW = 0, windowedH = 0;
};

} // namespace engine
