#include "engine/Renderer.h"

#include "engine/FileUtils.h"
#include "engine/OneLine.h"
#include "engine/Preparation.h"
#include "engine/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <numbers>
#include <string>

namespace engine {

// The triangles still to be drawn together: the ones since `firstVertex` and `firstIndex` of the
// frame's vertices and indices, all from one texture (or none).
struct Renderer::Batch {
    Texture* owner = nullptr;
    SDL_Texture* texture = nullptr;
    std::size_t firstVertex = 0;
    std::size_t firstIndex = 0;
};

enum class Renderer::CallKind : uint8_t { CLEAR, COPY, REGION, COPY_TURNED, TRIANGLES, FILL };

// For a software renderer, textures' pixels copied for the draws its blitter does poorly: it
// mirrors by way of pictures made for each copy, and sets a texture up afresh, allocating,
// whenever a scaled copy of it follows a plain one, or triangles a tinted copy, or the other way
// round (a sheet's stretched bars are drawn between its plain sprites, a turned arm beside a
// tinted body). A texture drawn mirrored gets a mirrored copy of itself, one drawn in triangles a
// copy for them, a small region drawn scaled a copy of its own, so each is only ever drawn one
// way and never mirrored. A copy is made and filled in a band of rows a frame as frames begin, as
// textures are, and until it is whole the texture itself serves. Copies not drawn for a while go.
struct Renderer::RegionCopy {
    // How a copy is drawn: one of these, with how it is tinted in the bits above them.
    enum class Use : uint8_t { PLAIN, SCALED, TRIANGLES };
    uint64_t serial;      // the texture as made
    SDL_Rect source;      // what of it is copied
    uint8_t flip;         // how the copy is mirrored
    uint8_t use;          // how it is drawn
    SDL_Texture* texture; // the copy
    uint64_t ownSerial;   // the copy as made
    Color4B shownTint;    // the modulation it has
    uint64_t lastFrame;   // when it was last drawn
    Texture* from;        // held while the copy is filled in
    int rowsMade;         // of the copy, filled in
};

struct Renderer::Regions {
    using Region = RegionCopy;
    using Use = RegionCopy::Use;
    static constexpr int largestScaled = 128;
    static constexpr uint64_t framesKept = 300;
    // Room for the copies a run keeps, and for a band of one, made at once.
    static constexpr std::size_t room = 128;
    static constexpr std::size_t bandRoom = std::size_t{128} * 1024;
    std::vector<Region> regions;
    // One band of a copy, mirrored, on its way to the copy.
    std::vector<uint32_t> band;
    uint64_t frame = 0;
};

// One draw, as it goes to SDL.
struct Renderer::Call {
    using Kind = CallKind;
    Kind kind = Kind::CLEAR;
    uint8_t flip = SDL_FLIP_NONE;
    Color4B tint;                   // the texture's modulation, or the fill's colour
    Texture* owner = nullptr;       // whose modulation is set before it is drawn; not compared
    uint64_t serial = 0;            // the owner's texture as made
    SDL_Texture* texture = nullptr; // none: a plain fill
    SDL_Rect source{};
    SDL_Rect target{};
    // Triangles: ranges of the frame's vertices and indices.
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

// This frame's draws, vertices and indices, and the last frame's.
struct Renderer::Frames {
    struct Frame {
        std::vector<Call> calls;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        void clear() {
            calls.clear();
            vertices.clear();
            indices.clear();
        }
    };
    Frame now;
    Frame before;
    // The last frame's draws are not known (no frame yet, or forgotten).
    bool beforeUnknown = true;
};

// Target-size pictures of one colour at one opacity, for translucent fills on a software
// renderer: its blended fill works pixel by pixel with a division, but a picture copied pixel for
// pixel goes through its fast blender.
struct Renderer::Fills {
    static constexpr std::size_t most = 8;
    struct Fill {
        Color4B color;
        SDL_Texture* texture;
    };
    std::vector<Fill> fills;
};

namespace {

// Below this a transform coefficient counts as zero (in pixels per source extent).
constexpr float axisEpsilon = 1e-3f;
constexpr std::size_t batchQuadRoom = 512;
constexpr std::size_t callRoom = 4096;

// floor(v + 0.5) for any point on or near the target, without the library's general floor: a
// frame rounds eight of these for every sprite.
int roundPixel(float v) {
    // The cast cuts toward zero, which is one too high for negative fractions: v = -1.2 gives t =
    // -0.7, cut to 0, and the comparison takes it down to -1. v must fit an int, as the cast is
    // undefined beyond that.
    float t = v + 0.5f;
    int truncated = static_cast<int>(t);
    return truncated - (static_cast<float>(truncated) > t ? 1 : 0);
}

// Where a quad's texture lands on the target: a stored-texture fraction (s right, t down) maps
// to origin + s * alongS + t * alongT in target pixels (y down).
struct QuadMapping {
    Vec2 origin;
    Vec2 alongS;
    Vec2 alongT;
    Rect region; // the stored rectangle in texture pixels
};

// Converts between node space (y up), stored-texture fractions (y down) and target pixels for one
// quad. It keeps references to the quad and the transform, so it must not outlive them.
class QuadSpace {
public:
    QuadSpace(const Renderer::Quad& q, const AffineTransform& toWorld, float targetHeight)
        : quad(q), world(toWorld), height(targetHeight) {}

    // Stored-texture fraction of a node-space point of the quad.
    Vec2 storedFraction(Vec2 nodePoint) const {
        // Divides by the quad's size, so callers turn away empty quads first. Flips apply to the
        // picture as shown, before the turn: the upper-left corner of a rotated frame (fx 0, fy 1)
        // is stored at (1, 0), the top right.
        float fx = (nodePoint.x - quad.offset.x) / quad.width;
        float fy = (nodePoint.y - quad.offset.y) / quad.height;
        if (quad.flipX) fx = 1 - fx;
        if (quad.flipY) fy = 1 - fy;
        // A rotated frame is stored turned a quarter clockwise: its left edge is along the top.
        return quad.rotated ? Vec2(fy, fx) : Vec2(fx, 1 - fy);
    }

    // The inverse of storedFraction, so the steps run backwards: the quarter turn is undone first,
    // then the flips. A change to one method needs the matching change in the other.
    Vec2 nodePoint(Vec2 stored) const {
        float fx = quad.rotated ? stored.y : stored.x;
        float fy = quad.rotated ? stored.x : 1 - stored.y;
        if (quad.flipX) fx = 1 - fx;
        if (quad.flipY) fy = 1 - fy;
        return {quad.offset.x + fx * quad.width, quad.offset.y + fy * quad.height};
    }

    // On a target 320 high, world y 300 lands at pixel row 20.
    Vec2 toTarget(Vec2 nodePt) const {
        Vec2 w = world.apply(nodePt);
        return {w.x, height - w.y};
    }

    // The transform is affine, so three corners fix the whole mapping: where stored (0, 0) lands,
    // and the edges from there to (1, 0) and (0, 1).
    [[gnu::always_inline]] QuadMapping mapping() const {
        QuadMapping m;
        m.origin = toTarget(nodePoint({0, 0}));
        m.alongS = toTarget(nodePoint({1, 0})) - m.origin;
        m.alongT = toTarget(nodePoint({0, 1})) - m.origin;
        const Rect& src = quad.source;
        // `source` has the size of the picture as shown, while a rotated frame lies in the sheet
        // with its sides swapped: a 30x50 picture is read from a 50x30 region.
        m.region = quad.rotated ? Rect(src.origin, Size(src.size.height, src.size.width)) : src;
        return m;
    }

private:
    const Renderer::Quad& quad;
    const AffineTransform& world;
    float height;
};

SDL_Color vertexColor(const Color3B& c, uint8_t opacity) {
    return {c.r, c.g, c.b, opacity};
}

// The vertex at stored-texture fraction `st` of a quad mapped by `m`.
SDL_Vertex vertexAt(const QuadMapping& m, Vec2 st, SDL_Color color, Size texSize) {
    Vec2 p = m.origin + m.alongS * st.x + m.alongT * st.y;
    float u = (m.region.origin.x + st.x * m.region.size.width) / texSize.width;
    float v = (m.region.origin.y + st.y * m.region.size.height) / texSize.height;
    return SDL_Vertex{{p.x, p.y}, color, {u, v}};
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, int width, int height)
    : sdl(renderer), targetWidth(width), targetHeight(height), batch(new Batch), fills(new Fills),
      frames(new Frames), regions(new Regions) {
    SDL_RendererInfo info;
    software = SDL_GetRendererInfo(sdl, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Room for a full screen of turned sprites and a busy frame's draws, so that no frame in play
    // grows the lists.
    regions->regions.reserve(Regions::room);
    regions->band.reserve(Regions::bandRoom);
    for (Frames::Frame* f : {&frames->now, &frames->before}) {
        f->vertices.reserve(batchQuadRoom * 4);
        f->indices.reserve(batchQuadRoom * 6);
        f->calls.reserve(callRoom);
    }
    targetTexture =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (targetTexture == nullptr) {
        std::fprintf(stderr, "purrzap: cannot create the %dx%d drawing target: %s\n", width, height,
                     SDL_GetError());
        return;
    }
    SDL_SetTextureScaleMode(targetTexture, SDL_ScaleModeNearest);
}

Renderer::~Renderer() {
    delete batch;
    delete frames;
    for (const Regions::Region& r : regions->regions) {
        if (r.texture != nullptr) SDL_DestroyTexture(r.texture);
        if (r.from != nullptr) r.from->release();
    }
    delete regions;
    for (const Fills::Fill& fill : fills->fills)
        SDL_DestroyTexture(fill.texture);
    delete fills;
    if (targetTexture != nullptr) SDL_DestroyTexture(targetTexture);
    Texture::releaseRendererTextures(sdl);
}

void Renderer::beginFrame() {
    Texture::makePreparedTextures(sdl, Preparation::pixelsPerFrame);
    if (software) {
        dropOldRegions();
        fillRegions(Preparation::pixelsPerFrame);
    }
    std::swap(frames->now, frames->before);
    frames->now.clear();
    *batch = Batch();
    pendingTriangles = false;
    matching = !frames->beforeUnknown;
    frames->beforeUnknown = false;
    SDL_SetRenderTarget(sdl, targetTexture);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    newCall(Call::Kind::CLEAR);
    commit();
}

void Renderer::endFrame() {
    flush();
    const Frames::Frame& now = frames->now;
    // The same draws so far but fewer of them: the picture lost something.
    if (matching && now.calls.size() != frames->before.calls.size()) {
        matching = false;
        for (const Call& call : now.calls)
            issue(call);
    }
    changed = !matching;
    matching = false;
    SDL_SetRenderTarget(sdl, nullptr);
}

void Renderer::forgetPicture() {
    frames->beforeUnknown = true;
}

bool Renderer::sameAsBefore(const Call& call, std::size_t index) const {
    const Frames::Frame& before = frames->before;
    if (index >= before.calls.size()) return false;
    const Call& old = before.calls[index];
    auto sameRect = [](const SDL_Rect& a, const SDL_Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    if (call.kind != old.kind || call.flip != old.flip || call.tint != old.tint ||
        call.texture != old.texture || call.serial != old.serial ||
        !sameRect(call.source, old.source) || !sameRect(call.target, old.target))
        return false;
    if (call.kind != Call::Kind::TRIANGLES) return true;
    if (call.vertexCount != old.vertexCount || call.indexCount != old.indexCount) return false;
    const Frames::Frame& now = frames->now;
    auto sameVertex = [](const SDL_Vertex& a, const SDL_Vertex& b) {
        return a.position.x == b.position.x && a.position.y == b.position.y &&
               a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
               a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
               a.color.a == b.color.a;
    };
    auto at = [](auto& list, uint32_t index) {
        return list.begin() + static_cast<std::ptrdiff_t>(index);
    };
    return std::equal(at(now.vertices, call.firstVertex),
                      at(now.vertices, call.firstVertex) + call.vertexCount,
                      at(before.vertices, old.firstVertex), sameVertex) &&
           std::equal(at(now.indices, call.firstIndex),
                      at(now.indices, call.firstIndex) + call.indexCount,
                      at(before.indices, old.firstIndex));
}

Renderer::Call& Renderer::newCall(Call::Kind kind) {
    Call& call = frames->now.calls.emplace_back();
    call.kind = kind;
    return call;
}

void Renderer::commit() {
    std::vector<Call>& calls = frames->now.calls;
    const Call& call = calls.back();
    if (!matching) {
        issue(call);
        return;
    }
    if (sameAsBefore(call, calls.size() - 1)) return;
    // The picture differs from here on: draw it whole, from the clearing of the target.
    matching = false;
    for (const Call& kept : calls)
        issue(kept);
}

void Renderer::issue(const Call& call) {
    switch (call.kind) {
    case Call::Kind::CLEAR:
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        return;
    case Call::Kind::COPY:
        if (call.owner != nullptr)
            call.owner->modulate({call.tint.r, call.tint.g, call.tint.b}, call.tint.a);
        if (call.flip == SDL_FLIP_NONE)
            SDL_RenderCopy(sdl, call.texture, &call.source, &call.target);
        else
            SDL_RenderCopyEx(sdl, call.texture, &call.source, &call.target, 0, nullptr,
                             static_cast<SDL_RendererFlip>(call.flip));
        return;
    case Call::Kind::REGION: {
        for (Regions::Region& r : regions->regions) {
            if (r.texture != call.texture) continue;
            if (r.shownTint != call.tint) {
                SDL_SetTextureColorMod(r.texture, call.tint.r, call.tint.g, call.tint.b);
                SDL_SetTextureAlphaMod(r.texture, call.tint.a);
                r.shownTint = call.tint;
            }
            break;
        }
        SDL_RenderCopy(sdl, call.texture, &call.source, &call.target);
        return;
    }
    case Call::Kind::COPY_TURNED: {
        call.owner->modulate({call.tint.r, call.tint.g, call.tint.b}, call.tint.a);
        // Turning the destination about (h/2, h/2) puts its turned top-left corner exactly on
        // its own top-left corner, so odd sizes land on whole pixels as well.
        SDL_FRect dst{static_cast<float>(call.target.x), static_cast<float>(call.target.y),
                      static_cast<float>(call.target.w), static_cast<float>(call.target.h)};
        SDL_FPoint pivot{dst.h / 2, dst.h / 2};
        SDL_RenderCopyExF(sdl, call.texture, &call.source, &dst, 90, &pivot,
                          static_cast<SDL_RendererFlip>(call.flip));
        return;
    }
    case Call::Kind::TRIANGLES: {
        // Vertex colours carry the tint; the texture's own modulation must not add to it.
        if (call.owner != nullptr) call.owner->modulate(Color3B::WHITE, 255);
        const Frames::Frame& now = frames->now;
        SDL_RenderGeometry(sdl, call.texture, now.vertices.data() + call.firstVertex,
                           static_cast<int>(call.vertexCount), now.indices.data() + call.firstIndex,
                           static_cast<int>(call.indexCount));
        return;
    }
    case Call::Kind::FILL:
        if (call.texture != nullptr) {
            SDL_RenderCopy(sdl, call.texture, &call.source, &call.target);
            return;
        }
        // An opaque fill needs no blending, and without it it is a plain fill.
        if (call.tint.a == 255) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl, call.tint.r, call.tint.g, call.tint.b, call.tint.a);
        SDL_RenderFillRect(sdl, &call.target);
        if (call.tint.a == 255) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
        return;
    }
}

void Renderer::flushTriangles() {
    pendingTriangles = false;
    Frames::Frame& now = frames->now;
    if (now.indices.size() == batch->firstIndex) return;
    Call& call = newCall(Call::Kind::TRIANGLES);
    call.texture = batch->texture;
    call.owner = batch->owner;
    call.serial = batch->owner != nullptr ? batch->owner->getMadeSerial() : 0;
    // Triangles draw from a copy of their own on a software renderer (Regions): the same pixels,
    // so the texture coordinates hold, and never tinted, as vertex colours carry the tint.
    const SDL_Surface* pixels = call.owner != nullptr ? call.owner->pixels() : nullptr;
    if (software && pixels != nullptr) {
        uint64_t copySerial = 0;
        SDL_Texture* copy =
            regionCopy(*call.owner, call.serial, SDL_Rect{0, 0, pixels->w, pixels->h},
                       SDL_FLIP_NONE, static_cast<uint8_t>(Regions::Use::TRIANGLES), copySerial);
        if (copy != nullptr) {
            call.texture = copy;
            call.serial = copySerial;
            call.owner = nullptr;
        }
    }
    call.firstVertex = static_cast<uint32_t>(batch->firstVertex);
    call.vertexCount = static_cast<uint32_t>(now.vertices.size() - batch->firstVertex);
    call.firstIndex = static_cast<uint32_t>(batch->firstIndex);
    call.indexCount = static_cast<uint32_t>(now.indices.size() - batch->firstIndex);
    batch->firstVertex = now.vertices.size();
    batch->firstIndex = now.indices.size();
    commit();
}

void Renderer::drawQuad(const Quad& quad, const AffineTransform& toWorld) {
    PlacedCopy copy;
    if (placeUpright(quad, toWorld, copy)) {
        drawCopy(copy, quad.color, quad.opacity);
        return;
    }
    SDL_Texture* tex = shownTexture(quad);
    if (tex == nullptr) return;
    QuadSpace space(quad, toWorld, static_cast<float>(targetHeight));
    QuadMapping m = space.mapping();

    // Axis-aligned (any scale, any flip): a plain copy is exact and the fastest path.
    if (std::fabs(m.alongS.y) < axisEpsilon && std::fabs(m.alongT.x) < axisEpsilon) {
        drawCopy(placeStraight(quad.texture, m.region, {m.origin.x, m.origin.y},
                               {m.origin.x + m.alongS.x, m.origin.y + m.alongT.y}),
                 quad.color, quad.opacity);
        return;
    }

    // A quarter turn (rotated frames, sprites turned by 90 degrees): the copy with a turn is exact
    // too. SDL mirrors first, then turns the destination clockwise about its centre.
    if (std::fabs(m.alongS.x) < axisEpsilon && std::fabs(m.alongT.y) < axisEpsilon) {
        flush();
        Vec2 centre = m.origin + (m.alongS + m.alongT) * 0.5f;
        float spanX = std::fabs(m.alongT.x), spanY = std::fabs(m.alongS.y);
        int left = roundPixel(centre.x - spanX / 2), right = roundPixel(centre.x + spanX / 2);
        int top = roundPixel(centre.y - spanY / 2), bottom = roundPixel(centre.y + spanY / 2);
        if (right <= left || bottom <= top) return;
        Call& call = newCall(Call::Kind::COPY_TURNED);
        call.texture = tex;
        call.owner = quad.texture;
        call.serial = quad.texture->getMadeSerial();
        call.tint = {quad.color.r, quad.color.g, quad.color.b, quad.opacity};
        call.target = {left, top, bottom - top, right - left};
        call.source = {roundPixel(m.region.origin.x), roundPixel(m.region.origin.y),
                       roundPixel(m.region.size.width), roundPixel(m.region.size.height)};
        call.flip = static_cast<uint8_t>((m.alongS.y < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                         (m.alongT.x > 0 ? SDL_FLIP_VERTICAL : 0));
        commit();
        return;
    }

    // Anything else (free rotation, skew): two textured triangles, batched per texture.
    batchFor(tex, quad.texture);
    Size texSize = quad.texture->getPixelSize();
    SDL_Color color = vertexColor(quad.color, quad.opacity);
    Frames::Frame& now = frames->now;
    int base = static_cast<int>(now.vertices.size() - batch->firstVertex);
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        now.vertices.push_back(vertexAt(m, corner, color, texSize));
    for (int i : {0, 1, 2, 0, 2, 3})
        now.indices.push_back(base + i);
    pendingTriangles = true;
}

SDL_Texture* Renderer::shownTexture(const Quad& quad) {
    if (quad.texture == nullptr || quad.width <= 0 || quad.height <= 0 || quad.opacity == 0)
        return nullptr;
    return quad.texture->sdlTexture(sdl);
}

void Renderer::batchFor(SDL_Texture* texture, Texture* owner) {
    if (batch->texture != texture) flush();
    batch->texture = texture;
    batch->owner = owner;
}

// Uses only geometry, texture and target height. Colour and opacity go to drawCopy instead, so
// they can change without the quad being placed again.
bool Renderer::placeUpright(const Quad& quad, const AffineTransform& toWorld,
                            PlacedCopy& copy) const {
    // Most of a frame: an unturned frame under unturned nodes (the zeros are exact then), copied
    // straight to its place with no general mapping worked out.
    if (quad.rotated || toWorld.b != 0 || toWorld.c != 0) return false;
    // A quad with nothing to show still counts as placed: the empty copy has no texture, and
    // drawCopy returns on that.
    if (quad.texture == nullptr || quad.width <= 0 || quad.height <= 0) {
        copy = PlacedCopy();
        return true;
    }
    float height = static_cast<float>(targetHeight);
    // With a = 2, tx = 10, offset.x = 5 and width = 20, left is 20 and right is 60. A negative
    // scale makes left the larger one; placeStraight reads that as mirroring, and a flip on the
    // same axis cancels it.
    float left = toWorld.a * quad.offset.x + toWorld.tx;
    float right = toWorld.a * (quad.offset.x + quad.width) + toWorld.tx;
    float top = height - (toWorld.d * (quad.offset.y + quad.height) + toWorld.ty);
    float bottom = height - (toWorld.d * quad.offset.y + toWorld.ty);
    // A flip swaps where the stored picture's corners land.
    copy = placeStraight(quad.texture, quad.source,
                         {quad.flipX ? right : left, quad.flipY ? bottom : top},
                         {quad.flipX ? left : right, quad.flipY ? top : bottom});
    return true;
}

Renderer::PlacedCopy Renderer::placeStraight(Texture* texture, const Rect& region, Vec2 topLeft,
                                             Vec2 bottomRight) {
    PlacedCopy copy;
    copy.texture = texture;
    // Edges are rounded, not position and size, so quads that share an edge meet without a gap or
    // overlap: 10.4 to 20.6 becomes 10 to 21, 11 wide, and a neighbour starting at 20.6 also
    // starts at 21.
    int left = roundPixel(std::min(topLeft.x, bottomRight.x));
    int top = roundPixel(std::min(topLeft.y, bottomRight.y));
    copy.target = {left, top, roundPixel(std::max(topLeft.x, bottomRight.x)) - left,
                   roundPixel(std::max(topLeft.y, bottomRight.y)) - top};
    copy.source = {roundPixel(region.origin.x), roundPixel(region.origin.y),
                   roundPixel(region.size.width), roundPixel(region.size.height)};
    copy.mirrorX = bottomRight.x < topLeft.x;
    copy.mirrorY = bottomRight.y < topLeft.y;
    return copy;
}

void Renderer::drawCopy(const PlacedCopy& copy, Color3B color, uint8_t opacity) {
    if (copy.texture == nullptr || opacity == 0) return;
    SDL_Texture* tex = copy.texture->sdlTexture(sdl);
    if (tex == nullptr) return;
    flush();
    // Nothing of it lands on the target (SDL's software renderer would still scale it, into a
    // picture made for the purpose).
    const PixelRect& at = copy.target;
    if (at.w <= 0 || at.h <= 0 || at.x >= targetWidth || at.y >= targetHeight || at.x + at.w <= 0 ||
        at.y + at.h <= 0)
        return;
    Call& placed = newCall(Call::Kind::COPY);
    placed.texture = tex;
    placed.owner = copy.texture;
    placed.serial = copy.texture->getMadeSerial();
    placed.tint = {color.r, color.g, color.b, opacity};
    placed.source = {copy.source.x, copy.source.y, copy.source.w, copy.source.h};
    placed.target = {copy.target.x, copy.target.y, copy.target.w, copy.target.h};
    placed.flip = static_cast<uint8_t>((copy.mirrorX ? SDL_FLIP_HORIZONTAL : 0) |
                                       (copy.mirrorY ? SDL_FLIP_VERTICAL : 0));
    bool plain = placed.flip == SDL_FLIP_NONE && placed.source.w == placed.target.w &&
                 placed.source.h == placed.target.h && placed.tint == Color4B{};
    if (!software || plain) {
        commit();
        return;
    }
    // What a software renderer does poorly is drawn otherwise (Regions).
    Call call = placed;
    frames->now.calls.pop_back();
    if (call.flip != SDL_FLIP_NONE || call.tint != Color4B{}) useRegion(call, true);
    int wider = call.target.w - call.source.w;
    int taller = call.target.h - call.source.h;
    if (call.flip == SDL_FLIP_NONE && (wider != 0 || taller != 0) && std::abs(wider) <= 1 &&
        std::abs(taller) <= 1 && call.source.w > 1 && call.source.h > 1) {
        addNearlyUnscaled(call, wider, taller);
        return;
    }
    if (call.kind == Call::Kind::COPY &&
        (call.source.w != call.target.w || call.source.h != call.target.h))
        useRegion(call, false);
    add(call);
}

void Renderer::add(const Call& call) {
    newCall(call.kind) = call;
    commit();
}

// A picture placed between pixel edges that round one pixel wider or narrower than it (a wide
// piece of street at a fraction of a pixel): drawn unscaled, the one column or row it gains
// repeated from its edge. A software renderer would scale all of it for the one pixel.
void Renderer::addNearlyUnscaled(const Call& call, int wider, int taller) {
    Call core = call;
    core.source.w = core.target.w = std::min(call.source.w, call.target.w);
    core.source.h = core.target.h = std::min(call.source.h, call.target.h);
    add(core);
    // The column, the row or the corner it gains, each the last of the picture's repeated.
    auto gained = [&](bool right, bool below) {
        Call edge = core;
        if (right) {
            edge.source.x += core.source.w - 1;
            edge.source.w = edge.target.w = 1;
            edge.target.x += core.target.w;
        }
        if (below) {
            edge.source.y += core.source.h - 1;
            edge.source.h = edge.target.h = 1;
            edge.target.y += core.target.h;
        }
        add(edge);
    };
    if (wider > 0) gained(true, false);
    if (taller > 0) gained(false, true);
    if (wider > 0 && taller > 0) gained(true, true);
}

SDL_Texture* Renderer::regionCopy(Texture& owner, uint64_t serial, const SDL_Rect& source,
                                  uint8_t flip, uint8_t use, uint64_t& copySerial) {
    std::vector<Regions::Region>& all = regions->regions;
    auto found = std::find_if(all.begin(), all.end(), [&](const Regions::Region& r) {
        return r.serial == serial && r.flip == flip && r.use == use && r.source.x == source.x &&
               r.source.y == source.y && r.source.w == source.w && r.source.h == source.h;
    });
    if (found == all.end()) {
        const SDL_Surface* pixels = owner.pixels();
        if (pixels == nullptr || source.x < 0 || source.y < 0 || source.x + source.w > pixels->w ||
            source.y + source.h > pixels->h || pixels->format->format != SDL_PIXELFORMAT_RGBA32)
            return nullptr;
        // Made and filled in as the next frames begin; until then the texture itself serves.
        static uint64_t made = 0;
        owner.retain();
        all.push_back(
            {serial, source, flip, use, nullptr, ++made, {255, 255, 255, 255}, 0, &owner, 0});
        found = all.end() - 1;
    }
    found->lastFrame = regions->frame;
    if (found->texture == nullptr || found->rowsMade < found->source.h) return nullptr;
    copySerial = found->ownSerial;
    return found->texture;
}

long Renderer::fillRegion(RegionCopy& r, long pixels) {
    const SDL_Surface* from = r.from->pixels();
    const SDL_Rect& s = r.source;
    int rows = static_cast<int>(std::clamp(pixels / s.w, 1L, static_cast<long>(s.h - r.rowsMade)));
    std::vector<uint32_t>& band = regions->band;
    band.resize(static_cast<std::size_t>(s.w) * static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        int y = r.rowsMade + i;
        int fromY = (r.flip & SDL_FLIP_VERTICAL) != 0 ? s.y + s.h - 1 - y : s.y + y;
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) +
                                              static_cast<std::ptrdiff_t>(fromY) * from->pitch);
        uint32_t* out = band.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(s.w);
        if ((r.flip & SDL_FLIP_HORIZONTAL) != 0)
            std::reverse_copy(row + s.x, row + s.x + s.w, out);
        else
            std::copy(row + s.x, row + s.x + s.w, out);
    }
    SDL_Rect at{0, r.rowsMade, s.w, rows};
    SDL_UpdateTexture(r.texture, &at, band.data(), s.w * 4);
    r.rowsMade += rows;
    if (r.rowsMade >= s.h) {
        r.from->release();
        r.from = nullptr;
    }
    return static_cast<long>(rows) * s.w;
}

void Renderer::fillRegions(long pixels) {
    for (Regions::Region& r : regions->regions) {
        if (pixels <= 0) return;
        if (r.from == nullptr) continue;
        if (r.texture == nullptr) {
            r.texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          r.source.w, r.source.h);
            if (r.texture == nullptr) continue;
            SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(r.texture, SDL_ScaleModeNearest);
        }
        pixels -= fillRegion(r, pixels);
    }
}

void Renderer::useRegion(Call& call, bool whole) {
    const SDL_Surface* pixels = call.owner->pixels();
    const SDL_Rect& s = call.source;
    if (pixels == nullptr || s.w <= 0 || s.h <= 0) return;
    bool scaled = !whole;
    if (scaled && (s.w > Regions::largestScaled || s.h > Regions::largestScaled)) return;
    SDL_Rect kept = scaled ? s : SDL_Rect{0, 0, pixels->w, pixels->h};
    // A copy is only ever drawn tinted in colour, in opacity, both or neither, whatever the tint:
    // turning either on or off is what sets a software texture up afresh.
    int tinted = (call.tint.r != 255 || call.tint.g != 255 || call.tint.b != 255 ? 1 : 0) |
                 (call.tint.a != 255 ? 2 : 0);
    auto use = static_cast<uint8_t>(
        static_cast<int>(scaled ? Regions::Use::SCALED : Regions::Use::PLAIN) | tinted << 2);
    uint64_t copySerial = 0;
    SDL_Texture* copy = regionCopy(*call.owner, call.serial, kept, call.flip, use, copySerial);
    if (copy == nullptr) return;
    call.kind = Call::Kind::REGION;
    call.texture = copy;
    call.serial = copySerial;
    if (scaled) {
        call.source = {0, 0, s.w, s.h};
    } else {
        // Where the region lies in the mirrored copy.
        if ((call.flip & SDL_FLIP_HORIZONTAL) != 0) call.source.x = kept.w - s.x - s.w;
        if ((call.flip & SDL_FLIP_VERTICAL) != 0) call.source.y = kept.h - s.y - s.h;
    }
    call.flip = SDL_FLIP_NONE;
}

void Renderer::dropOldRegions() {
    uint64_t now = ++regions->frame;
    std::erase_if(regions->regions, [now](const Regions::Region& r) {
        bool old = now - r.lastFrame > Regions::framesKept;
        if (old) {
            if (r.texture != nullptr) SDL_DestroyTexture(r.texture);
            if (r.from != nullptr) r.from->release();
        }
        return old;
    });
}

void Renderer::drawRadial(const Quad& quad, float percentage, const AffineTransform& toWorld,
                          Vec2 midpoint) {
    if (percentage <= 0) return;
    if (percentage >= 100) {
        drawQuad(quad, toWorld);
        return;
    }
    SDL_Texture* tex = shownTexture(quad);
    if (tex == nullptr) return;
    QuadSpace space(quad, toWorld, static_cast<float>(targetHeight));
    QuadMapping m = space.mapping();
    Size texSize = quad.texture->getPixelSize();

    float left = quad.offset.x, right = quad.offset.x + quad.width;
    float bottom = quad.offset.y, top = quad.offset.y + quad.height;
    Vec2 mid(left + midpoint.x * quad.width, bottom + midpoint.y * quad.height);
    // Clockwise angle from 12 o'clock, in degrees, of a point seen from the midpoint.
    auto angleOf = [&mid](Vec2 p) {
        float deg = std::atan2(p.x - mid.x, p.y - mid.y) * 180.0f / std::numbers::pi_v<float>;
        return deg < 0 ? deg + 360.0f : deg;
    };
    float sweep = 360.0f * percentage / 100.0f;
    // Twelve o'clock, the corners swept past, the edge point the sweep reaches: at most six.
    std::array<Vec2, 6> rim;
    std::size_t rimSize = 0;
    rim[rimSize++] = {mid.x, top};
    for (Vec2 corner : {Vec2(right, top), Vec2(right, bottom), Vec2(left, bottom), Vec2(left, top)})
        if (angleOf(corner) < sweep) rim[rimSize++] = corner;
    float radians = sweep * std::numbers::pi_v<float> / 180.0f;
    Vec2 dir(std::sin(radians), std::cos(radians));
    float reach = std::numeric_limits<float>::max();
    if (dir.x > 1e-6f) reach = std::min(reach, (right - mid.x) / dir.x);
    if (dir.x < -1e-6f) reach = std::min(reach, (left - mid.x) / dir.x);
    if (dir.y > 1e-6f) reach = std::min(reach, (top - mid.y) / dir.y);
    if (dir.y < -1e-6f) reach = std::min(reach, (bottom - mid.y) / dir.y);
    rim[rimSize++] = mid + dir * reach;

    batchFor(tex, quad.texture);
    SDL_Color color = vertexColor(quad.color, quad.opacity);
    auto vertex = [&](Vec2 nodePt) {
        return vertexAt(m, space.storedFraction(nodePt), color, texSize);
    };
    Frames::Frame& now = frames->now;
    int centre = static_cast<int>(now.vertices.size() - batch->firstVertex);
    now.vertices.push_back(vertex(mid));
    for (std::size_t i = 0; i < rimSize; ++i)
        now.vertices.push_back(vertex(rim[i]));
    int rimCount = static_cast<int>(rimSize);
    for (int i = 1; i < rimCount; ++i) {
        now.indices.push_back(centre);
        now.indices.push_back(centre + i);
        now.indices.push_back(centre + i + 1);
    }
    pendingTriangles = true;
}

void Renderer::drawRect(const Rect& rect, Color4B color, const AffineTransform& toWorld) {
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0) return;
    auto toTarget = [&](Vec2 p) {
        Vec2 w = toWorld.apply(p);
        return Vec2(w.x, static_cast<float>(targetHeight) - w.y);
    };
    Vec2 p[4] = {
        toTarget({rect.getMinX(), rect.getMinY()}), toTarget({rect.getMaxX(), rect.getMinY()}),
        toTarget({rect.getMaxX(), rect.getMaxY()}), toTarget({rect.getMinX(), rect.getMaxY()})};
    bool axisAligned =
        std::fabs(p[0].y - p[1].y) < axisEpsilon && std::fabs(p[0].x - p[3].x) < axisEpsilon;
    if (axisAligned) {
        flush();
        SDL_Rect r;
        r.x = roundPixel(std::min(p[0].x, p[2].x));
        r.y = roundPixel(std::min(p[0].y, p[2].y));
        r.w = roundPixel(std::max(p[0].x, p[2].x)) - r.x;
        r.h = roundPixel(std::max(p[0].y, p[2].y)) - r.y;
        if (r.w <= 0 || r.h <= 0) return;
        fillRect(r, color);
        return;
    }
    batchFor(nullptr, nullptr);
    SDL_Color c{color.r, color.g, color.b, color.a};
    Frames::Frame& now = frames->now;
    int base = static_cast<int>(now.vertices.size() - batch->firstVertex);
    for (const Vec2& q : p)
        now.vertices.push_back({{q.x, q.y}, c, {0, 0}});
    for (int i : {0, 1, 2, 0, 2, 3})
        now.indices.push_back(base + i);
    pendingTriangles = true;
}

void Renderer::fillRect(const SDL_Rect& rect, Color4B color) {
    flush();
    Call& call = newCall(Call::Kind::FILL);
    call.tint = color;
    call.target = rect;
    if (color.a != 255 && software) {
        SDL_Rect whole{0, 0, targetWidth, targetHeight};
        if (SDL_IntersectRect(&rect, &whole, &call.target) == SDL_FALSE) return;
        call.texture = fillTexture(color);
        call.source = {0, 0, call.target.w, call.target.h};
    }
    commit();
}

SDL_Texture* Renderer::fillTexture(Color4B color) {
    std::vector<Fills::Fill>& all = fills->fills;
    for (const Fills::Fill& f : all)
        if (f.color == color) return f.texture;
    // Opaque pixels in the target's channel order under one opacity for the whole copy: the
    // blender's quickest case, three times the speed of pixels that each carry the opacity.
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_XBGR8888,
                                             SDL_TEXTUREACCESS_STATIC, targetWidth, targetHeight);
    if (texture == nullptr) return nullptr;
    std::vector<Color4B> pixels(static_cast<std::size_t>(targetWidth) * targetHeight,
                                Color4B{color.r, color.g, color.b, 255});
    SDL_UpdateTexture(texture, nullptr, pixels.data(), targetWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, color.a);
    // A screen uses a few fills; the one made longest ago makes room.
    if (all.size() >= Fills::most) {
        SDL_DestroyTexture(all.front().texture);
        all.erase(all.begin());
    }
    all.push_back({color, texture});
    return texture;
}

namespace {

// An SDL stream that appends whatever is written to `bytes`; closing it frees only the stream.
SDL_RWops* appendingRWops(std::string& bytes) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    // Only the address is kept: the string must outlive the stream and stay where it is.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // The stream can only append, so any seek leaves it at the end and reports the current size as
    // the position.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of items written, not the number of bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

// Call it after endFrame: triangles still in the batch are not in the target yet. The render
// target bound before is put back, and a failed read returns an empty vector, not half-filled
// pixels.
std::vector<Color4B> Renderer::readTargetPixels() const {
    std::vector<Color4B> pixels;
    if (targetTexture == nullptr) return pixels;
    SDL_Texture* previous = SDL_GetRenderTarget(sdl);
    SDL_SetRenderTarget(sdl, targetTexture);
    // The cast comes first so that the product is worked out in size_t, not int.
    pixels.resize(static_cast<std::size_t>(targetWidth) * targetHeight);
    static_assert(sizeof(Color4B) == 4);
    int rc =
        SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), targetWidth * 4);
    SDL_SetRenderTarget(sdl, previous);
    if (rc != 0) pixels.clear();
    return pixels;
}

bool Renderer::saveTargetPng(const std::string& path, int scale) const {
    if (scale < 1) scale = 1;
    std::vector<Color4B> pixels = readTargetPixels();
    if (pixels.empty()) {
        sayLine("screenshot \"" + path + "\": cannot read the picture: " + SDL_GetError());
        return false;
    }
    int w = targetWidth * scale, h = targetHeight * scale;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (out == nullptr) {
        sayLine("screenshot \"" + path + "\": " + SDL_GetError());
        return false;
    }
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<Color4B*>(static_cast<uint8_t*>(out->pixels) +
                                               static_cast<std::ptrdiff_t>(y) * out->pitch);
        const Color4B* srcRow = pixels.data() + static_cast<std::size_t>(y / scale) * targetWidth;
        for (int x = 0; x < w; ++x)
            row[x] = srcRow[x / scale];
    }
    // Encoded in memory and written with every error checked: the image library does not say
    // when the disk refuses the last of the file.
    std::string png;
    bool ok = IMG_SavePNG_RW(out, appendingRWops(png), 1) == 0;
    SDL_FreeSurface(out);
    std::string error = ok ? std::string() : IMG_GetError();
    if (ok) ok = FileUtils::writeFile(path, png, error);
    if (!ok) sayLine("screenshot \"" + path + "\" cannot be written: " + error);
    return ok;
}

} // namespace engine
