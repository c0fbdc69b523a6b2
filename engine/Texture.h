#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

// An image file. The pixels are read on first use (a headless run that never draws never reads
// them); the GPU/software texture is made for the renderer that draws it. Always sampled
// nearest-neighbour: this is pixel art.
class Texture : public Ref {
public:
    // From a file in the asset search path; nullptr (reported missing) if it does not exist.
    static Texture* createWithFile(const std::string& name);
    // Takes ownership of the surface.
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& name);
    bool init(const std::string& path, SDL_Surface* surface, const std::string& name);
    ~Texture() override;

    const std::string& getName() const { return name; }
    // Pixel size; reads the file if it has not been read yet. (0, 0) if it cannot be read.
    Size getPixelSize();
    // Kept for the game's "force nearest-neighbour" step; there is no other filtering.
    void setAliasTexParameters() {}

    // The texture for `renderer`, made on first use; nullptr if the pixels cannot be read.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer) {
        return texture != nullptr && textureOwner == renderer ? texture : makeSdlTexture(renderer);
    }
    // The colour and opacity the texture is drawn with next, passed on to SDL only when they
    // change (a frame draws hundreds of sprites of one sheet, nearly all untinted).
    void modulate(Color3B color, uint8_t opacity) {
        if (texture != nullptr && (color != shownColor || opacity != shownOpacity))
            passModulation(color, opacity);
    }
    // Reads the pixels now and has the renderer make its texture when it next begins a frame,
    // so the first draw that shows it does not stop to upload (a scene's set-up asks this for
    // what it will show: no renderer may exist yet while it is set up).
    void prepareForDrawing();
    // Makes the textures asked for by prepareForDrawing; the renderer calls it as a frame begins.
    static void makePreparedTextures(SDL_Renderer* renderer);
    // Whether the texture for `renderer` has been made (uploaded) already.
    bool isMadeFor(const SDL_Renderer* renderer) const {
        return texture != nullptr && textureOwner == renderer;
    }
    // A renderer that is going away drops the textures made for it.
    static void releaseRendererTextures(SDL_Renderer* renderer);

private:
    SDL_Texture* makeSdlTexture(SDL_Renderer* renderer);
    void passModulation(Color3B color, uint8_t opacity);
    bool loadPixels();
    void dropSdlTexture();

    std::string path;
    std::string name;
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    bool loadFailed = false;
    bool prepared = false;
    Color3B shownColor = Color3B::WHITE;
    uint8_t shownOpacity = 255;
    static inline int preparedCount = 0;
};

} // namespace engine
