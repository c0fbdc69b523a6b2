/*
 * Checks the event type first, because the key fields of the SDL union have meaning only for
 * keyboard events.
 */
#include "engine/backend/sdl/BackKey.h"

#include <SDL.h>

namespace engine {

bool isBackKeyPress(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat != 0) return false;
    return e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK;
}

} // namespace engine
