/*
 * Switches a window between its normal place and fullscreen in one of two ways, chosen at each
 * switch by asking the X server for a window manager. The covering flag records that the
 * borderless way is in use, so that switching off undoes the right one. The window's place is
 * saved before either begins.
 */
#include "engine/backend/sdl/FullscreenSwitch.h"

#include <SDL.h>
#include <SDL_syswm.h>

// Last: Xlib's macros (None, Bool, Status) would clash with anything after them.
#ifdef PURRZAP_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace engine {

namespace {

// An X window manager that follows the common desktop conventions names its check window on
// the root; only X can be without one.
bool hasWindowManager(SDL_Window* window) {
#ifdef PURRZAP_HAVE_X11
    SDL_SysWMinfo info;
    // SDL fills the structure only if it first holds the version the caller was built with.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return true;
    Display* display = info.info.x11.display;
    // True asks only for an atom that already exists; None means no client has ever named it on
    // this server.
    Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    int rc = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                &type, &format, &count, &after, &value);
    if (value != nullptr) XFree(value);
    // A missing property also reports Success, with a count of 0, so both are tested.
    return rc == Success && count > 0;
#else
    (void)window;
    return true;
#endif
}

} // namespace

bool FullscreenSwitch::isOn() const {
    return covering || (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

FullscreenSwitch::Windowed FullscreenSwitch::windowed() const {
    // While fullscreen, the window's own position and size are the display's, so the saved ones
    // are given.
    if (isOn()) return before;
    Windowed now;
    SDL_GetWindowPosition(window, &now.x, &now.y);
    SDL_GetWindowSize(window, &now.w, &now.h);
    return now;
}

void FullscreenSwitch::set(bool on) {
    if (on == isOn()) return;
    if (!on) {
        if (!covering) {
            SDL_SetWindowFullscreen(window, 0);
            return;
        }
        covering = false;
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, before.w, before.h);
        SDL_SetWindowPosition(window, before.x, before.y);
        return;
    }
    // Must come before anything that makes isOn true, or windowed would return the old saved
    // place.
    before = windowed();
    if (hasWindowManager(window)) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_Rect display;
    // If the display's bounds cannot be had, the window stays as it is and covering stays false.
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
    covering = true;
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

} // namespace engine
