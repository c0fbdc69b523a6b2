#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Texture;

// Draws the scene into a target the size of the design resolution; the platform then shows that
// target (scaled by whole factors in a window, or saved as a PNG). Works on any SDL renderer,
// including the software one on a plain surface, so it needs no display.
//
// A frame's draws are kept and set against the last frame's as they come: while they are the same
// (the same textures, as made, in the same places with the same tints) nothing is drawn, and a
// frame that ends the same as the last one leaves the target as it was, holding the same picture.
// A still screen costs the walk over its nodes and no drawing.
class Renderer {
public:
    // `sdl` is not owned. The target is created at the given size in pixels (design points).
    Renderer(SDL_Renderer* sdl, int width, int height);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdlRenderer() const { return sdl; }
    SDL_Texture* target() const { return targetTexture; }
    int width() const { return targetWidth; }
    int height() const { return targetHeight; }

    // Begins a frame that will clear the target to black and draw the scene.
    void beginFrame();
    // Flushes pending draws and unbinds the target.
    void endFrame();
    // Whether the frame just ended drew a picture other than the frame before it.
    bool pictureChanged() const { return changed; }
    // The next frame is drawn whatever the last one was (a benchmark that times the drawing).
    void forgetPicture();

    // A textured quad: `source` in texture pixels (y down, as stored); the quad covers
    // (0, 0)-(width, height) of the node space mapped by `toWorld`. `rotated` means the source
    // is stored turned 90 degrees clockwise, as sheet packers do.
    struct Quad {
        Texture* texture = nullptr;
        Rect source;
        bool rotated = false;
        float width = 0;
        float height = 0;
        Vec2 offset; // where the quad's lower-left corner sits in node space
        bool flipX = false;
        bool flipY = false;
        Color3B color;
        uint8_t opacity = 255;
    };
    void drawQuad(const Quad& quad, const AffineTransform& toWorld);

    // What drawQuad works out for an unturned frame under a transform without turn or skew (most
    // sprites): one plain copy between two pixel rectangles. A sprite that holds still keeps it
    // and draws it again with drawCopy, working nothing out.
    struct PixelRect {
        int x = 0, y = 0, w = 0, h = 0;
    };
    struct PlacedCopy {
        Texture* texture = nullptr; // none: nothing shows
        PixelRect source;           // texture pixels
        PixelRect target;           // target pixels, y down; empty: nothing shows
        bool mirrorX = false;       // corners landing the other way round mirror the picture
        bool mirrorY = false;
    };
    // False, leaving `copy` alone, if the frame or the transform turns or skews: drawQuad then.
    bool placeUpright(const Quad& quad, const AffineTransform& toWorld, PlacedCopy& copy) const;
    void drawCopy(const PlacedCopy& copy, Color3B color, uint8_t opacity);

    // A pie of `percentage` of the quad, swept clockwise from 12 o'clock around `midpoint`
    // (a fraction of the quad; its centre by default).
    void drawRadial(const Quad& quad, float percentage, const AffineTransform& toWorld,
                    Vec2 midpoint = Vec2::ANCHOR_MIDDLE);

    // A solid rectangle in node space.
    void drawRect(const Rect& rect, Color4B color, const AffineTransform& toWorld);

    // Writes the target, scaled up by `scale` with nearest-neighbour sampling, as a PNG.
    // Returns false (with one line on stderr) if it cannot.
    bool saveTargetPng(const std::string& path, int scale) const;
    // The target's pixels, row by row from the top (as the screen shows them); empty on failure.
    std::vector<Color4B> readTargetPixels() const;

private:
    struct Call;
    enum class CallKind : uint8_t;
    // A new draw at the end of the frame's list, for its caller to fill in and commit: kept, and
    // drawn unless the frame is the same as the last one so far.
    Call& newCall(CallKind kind);
    void commit();
    void add(const Call& call);
    void addNearlyUnscaled(const Call& call, int wider, int taller);
    void issue(const Call& call);
    bool sameAsBefore(const Call& call, std::size_t index) const;
    // Draws the triangles gathered since the last draw of anything else.
    void flush() {
        if (pendingTriangles) flushTriangles();
    }
    void flushTriangles();
    // The texture a quad draws from; nullptr when nothing of it shows.
    SDL_Texture* shownTexture(const Quad& quad);
    // Triangles from `texture` go into the batch next (none: plain colour).
    void batchFor(SDL_Texture* texture, Texture* owner);
    void fillRect(const SDL_Rect& rect, Color4B color);
    // A scaled or mirrored copy on a software renderer draws from a copy of the texture made for
    // it.
    // `whole`: of the whole texture (mirrored, tinted), else of the region drawn scaled.
    void useRegion(Call& call, bool whole);
    // The copy of `source` of `owner` (as made, `serial`) mirrored by `flip` for `use`, made when
    // first asked for; nullptr until it is filled in, or if it cannot be made.
    SDL_Texture* regionCopy(Texture& owner, uint64_t serial, const SDL_Rect& source, uint8_t flip,
                            uint8_t use, uint64_t& copySerial);
    void dropOldRegions();
    void fillRegions(long pixels);
    SDL_Texture* fillTexture(Color4B color);
    // A plain copy of `region` (texture pixels) to the target rectangle between the points where
    // its stored top-left and bottom-right corners land (target pixels, y down).
    static PlacedCopy placeStraight(Texture* texture, const Rect& region, Vec2 topLeft,
                                    Vec2 bottomRight);

    SDL_Renderer* sdl;
    SDL_Texture* targetTexture = nullptr;
    int targetWidth;
    int targetHeight;
    struct Batch;
    Batch* batch;
    struct Fills;
    Fills* fills;
    struct Frames;
    Frames* frames;
    struct Regions;
    Regions* regions;
    struct RegionCopy;
    long fillRegion(RegionCopy& copy, long pixels);
    bool software = false;
    // The frame's draws are the same as the last frame's so far, and none has been drawn yet.
    bool matching = false;
    bool changed = true;
    bool pendingTriangles = false;
};

} // namespace engine
