/*
 * Turns SDL mouse and finger events into touches in drawable pixels. The one thing remembered
 * between events is whether the left button is held, which decides if a motion or release counts;
 * an event that makes no touch ends as nullopt.
 */
#include "engine/backend/sdl/PointerInput.h"

#include <SDL.h>

namespace engine {

namespace {
// Mouse positions come in window points; on HiDPI screens a point is several pixels.
Vec2 pointToPixel(SDL_Window* window, Size output, int x, int y) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // A 640-point window with a 1280-pixel drawable gives 2, so x 100 becomes 200. A zero size
    // keeps the factor at 1 instead of dividing by zero.
    float sx = w > 0 ? output.width / float(w) : 1;
    float sy = h > 0 ? output.height / float(h) : 1;
    return {float(x) * sx, float(y) * sy};
}
} // namespace

std::optional<PointerInput::Touch> PointerInput::read(const SDL_Event& e, SDL_Window* window,
                                                      Size output) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown = true;
        return Touch{TouchPhase::BEGAN, pointToPixel(window, output, e.button.x, e.button.y), 0};
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
        return Touch{TouchPhase::MOVED, pointToPixel(window, output, e.motion.x, e.motion.y), 0};
    case SDL_MOUSEBUTTONUP:
        // A release without a held press is dropped, as after release() has forgotten the button.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown)
            break;
        mouseDown = false;
        return Touch{TouchPhase::ENDED, pointToPixel(window, output, e.button.x, e.button.y), 0};
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finger positions are fractions of the window.
        TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::BEGAN
                           : e.type == SDL_FINGERUP ? TouchPhase::ENDED
                                                    : TouchPhase::MOVED;
        // Finger 0 becomes id 1, which leaves 0 to the mouse.
        return Touch{phase, Vec2(e.tfinger.x * output.width, e.tfinger.y * output.height),
                     int(e.tfinger.fingerId & 0x7fffffff) + 1};
    }
    default:
        break;
    }
    return std::nullopt;
}

} // namespace engine
