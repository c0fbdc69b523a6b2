#pragma once

#include <memory>

struct SDL_Renderer;

namespace engine {

class Letterbox;
class Renderer;

// The running scene drawn at the design size, then shown scaled up crisp and letterboxed in
// black in the window (the desktop's or the page's canvas).
class DesignPicture {
public:
    // `target` is made again whenever the design size changes. A picture the same as the last
    // one is not shown again unless `always` (the window was uncovered or resized, say): the
    // window still holds it. Returns whether it was shown.
    static bool present(SDL_Renderer* sdl, std::unique_ptr<Renderer>& target,
                        const Letterbox& layout, bool always = true);
};

} // namespace engine
