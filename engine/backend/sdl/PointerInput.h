#pragma once

#include "engine/EventDispatcher.h"
#include "engine/Geometry.h"

#include <optional>

union SDL_Event;
struct SDL_Window;

namespace engine {

// SDL's mouse and finger events as one-at-a-time touches in the drawable's pixels (y down): the
// left button is touch 0 while it is held, each finger its own id. Touches that SDL also sends as
// mouse events are taken once, as fingers.
class PointerInput {
public:
    struct Touch {
        TouchPhase phase;
        Vec2 pixel;
        int id;
    };

    // The touch an event makes, if it makes one; `output` is the drawable size in pixels.
    std::optional<Touch> read(const SDL_Event& e, SDL_Window* window, Size output);
    // Forgets a held button, once its touch was cancelled.
    void release() { mouseDown = false; }

private:
    bool mouseDown = false;
};

} // namespace engine
