#pragma once

// The platform that shows the game on this build's screen: a desktop window, or the page's
// canvas when built for the browser. Both take the same settings, so the entry that fills them
// never needs to know which one it runs on.
#if defined(__EMSCRIPTEN__)
#include "engine/backend/web/WebPlatform.h"
namespace engine {
using WindowPlatform = WebPlatform;
}
#else
#include "engine/backend/sdl/SdlPlatform.h"
namespace engine {
using WindowPlatform = SdlPlatform;
}
#endif
