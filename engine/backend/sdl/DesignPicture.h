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
    // `target` is made again whenever the design size changes.
    static void present(SDL_Renderer* sdl, std::unique_ptr<Renderer>& target,
                        const Letterbox& layout);
};

} // namespace engine
