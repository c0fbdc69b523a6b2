#pragma once

#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class ImageRows;

// An image file. The pixels are read on first use (a headless run that never draws never reads
// them), or a band of rows a frame when asked ahead; the GPU/software texture is made for the
// renderer that draws it. Always sampled nearest-neighbour: this is pixel art.
class Texture : public Ref {
public:
    // From a file in the asset search path; nullptr (reported missing) if it does not exist.
    static Texture* createWithFile(const std::string& name);
    // The texture of the image at `path` (a full path) under `name`: the one in use already when
    // there is one, so that no file is read twice while anything holds its pixels; else a new,
    // autoreleased one.
    static Texture* forPath(const std::string& path, const std::string& name);
    // Takes ownership of the surface.
    static Texture* createWithSurface(SDL_Surface* surface, const std::string& name);
    bool init(const std::string& path, SDL_Surface* surface, const std::string& name);
    ~Texture() override;

    const std::string& getName() const { return name; }
    // Pixel size; reads the file if it has not been opened yet. (0, 0) if it cannot be read.
    Size getPixelSize();
    // Kept for the game's "force nearest-neighbour" step; there is no other filtering.
    void setAliasTexParameters() {}

    // The texture for `renderer`, made on first use (or finished, if it was being made a band at
    // a time); nullptr if the pixels cannot be read.
    SDL_Texture* sdlTexture(SDL_Renderer* renderer) {
        return texture != nullptr && textureOwner == renderer ? texture : makeSdlTexture(renderer);
    }
    // The colour and opacity the texture is drawn with next, passed on to SDL only when they
    // change (a frame draws hundreds of sprites of one sheet, nearly all untinted).
    void modulate(Color3B color, uint8_t opacity) {
        if (texture != nullptr && (color != shownColor || opacity != shownOpacity))
            passModulation(color, opacity);
    }
    // Reads the pixels now (what is left of them) and has the renderer make its texture when it
    // next begins a frame, so the first draw that shows it does not stop to upload (a scene's
    // set-up asks this for what it will show: no renderer may exist yet while it is set up).
    void prepareForDrawing();
    // Has the pixels read a band at a time as frames end, then the texture made a band at a time
    // as frames begin, for a screen still to come. Holds no reference: whoever asks keeps the
    // texture alive for as long as the work should go on.
    void prepareAhead();
    // A frame's share of the reading asked for by prepareAhead: rows worth up to `pixels` pixels
    // (at least one row), of the textures in the order they were asked for.
    static void readAhead(long pixels);
    // As a frame begins: the textures asked for by prepareForDrawing are made whole, then those
    // asked for by prepareAhead whose pixels are read get up to `pixels` pixels of their textures
    // filled in.
    static void makePreparedTextures(SDL_Renderer* renderer, long pixels);
    // Whether the texture for `renderer` has been made (uploaded) whole already.
    bool isMadeFor(const SDL_Renderer* renderer) const {
        return texture != nullptr && textureOwner == renderer;
    }
    // The pixels of a texture made from a surface were drawn over: the texture made from them
    // is filled in again, in place.
    void pixelsChanged();
    SDL_Surface* pixelsToDrawOn() { return path.empty() ? surface : nullptr; }
    // Differs for every texture made, so a picture drawn from it can tell a new one from the one
    // it drew from before, wherever it lies in memory.
    uint64_t getMadeSerial() const { return madeSerial; }
    // The pixels once read whole, else nullptr.
    const SDL_Surface* pixels() const { return surface; }
    // Whether the pixels have been read whole.
    bool hasPixels() const { return surface != nullptr; }
    // Whether the file turned out to be unreadable (it was reported).
    bool isBroken() const { return loadFailed; }
    // A renderer that is going away drops the textures made for it.
    static void releaseRendererTextures(SDL_Renderer* renderer);

private:
    SDL_Texture* makeSdlTexture(SDL_Renderer* renderer);
    // Fills in up to `rows` more rows of the texture being made for `renderer`; true once whole.
    bool makeRows(SDL_Renderer* renderer, int rows);
    void passModulation(Color3B color, uint8_t opacity);
    // Reads every pixel not read yet; false if the file cannot be read.
    bool loadPixels();
    // Reads up to `rows` more rows; false if the file cannot be read.
    bool readRows(int rows);
    bool openFile();
    void failed(const std::string& problem);
    void dropSdlTexture();
    void queue();

    std::string path;
    std::string name;
    SDL_Surface* surface = nullptr;
    std::unique_ptr<ImageRows> reading;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* textureOwner = nullptr;
    // The texture being made a band at a time, and how many rows of it are filled in.
    SDL_Texture* building = nullptr;
    SDL_Renderer* buildingOwner = nullptr;
    int rowsMade = 0;
    uint64_t madeSerial = 0;
    bool loadFailed = false;
    bool wantedNow = false;
    bool wantedAhead = false;
    bool queued = false;
    Color3B shownColor = Color3B::WHITE;
    uint8_t shownOpacity = 255;
};

} // namespace engine
