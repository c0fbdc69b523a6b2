/*
 * Draws the scene into an offscreen target of the design size, then copies that to the window at
 * the letterbox's place. The scene is drawn on every call, since only the finished drawing can
 * tell whether the picture changed.
 */
#include "engine/backend/sdl/DesignPicture.h"

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/backend/sdl/Letterbox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

bool DesignPicture::present(SDL_Renderer* sdl, std::unique_ptr<Renderer>& target,
                            const Letterbox& layout, bool always) {
    Director* director = Director::getInstance();
    Size visible = director->getVisibleSize();
    int w = std::max(1, int(std::lround(visible.width)));
    int h = std::max(1, int(std::lround(visible.height)));
    if (!target || target->width() != w || target->height() != h) {
        // Frees the old target before the new one is made, so the two never exist together.
        target.reset();
        target = std::make_unique<Renderer>(sdl, w, h);
    }
    director->drawFrame(*target);
    if (!always && !target->pictureChanged()) return false;
    SDL_SetRenderTarget(sdl, nullptr);
    // Clearing the whole window to black also paints the borders that the copy below leaves
    // uncovered.
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    Rect picture = layout.picture();
    SDL_Rect dest{int(picture.origin.x), int(picture.origin.y),
                  int(std::lround(picture.size.width)), int(std::lround(picture.size.height))};
    if (target->target() != nullptr) SDL_RenderCopy(sdl, target->target(), nullptr, &dest);
    SDL_RenderPresent(sdl);
    return true;
}

} // namespace engine
