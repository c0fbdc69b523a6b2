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
    SDL_Texture* sdlTexture(SDL_Renderer* renderer);
    // A renderer that is going away drops the textures made for it.
    static void releaseRendererTextures(SDL_Renderer* renderer);

private:
    bool loadPixels();
    void dropSdlTexture();

    std::string path;
    std::string name;
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    bool loadFailed = false;
};

} // namespace engine
