#pragma once

union SDL_Event;

namespace engine {

// Whether an event is a press of the back key: Esc on a keyboard, the back key of a phone or a
// remote. Held keys repeating are not presses.
bool isBackKeyPress(const SDL_Event& e);

} // namespace engine
